// Starts a program with no arguments at all, not even its own name (argc 0),
// which a shell cannot do. Usage: run_with_no_arguments PROGRAM
#include <unistd.h>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PROGRAM\n", argv[0]);
        return 2;
    }
    char* none[] = {nullptr};
    execve(argv[1], none, environ);
    std::perror(argv[1]);
    return 127;
}
