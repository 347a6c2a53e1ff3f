// The benchmark's watcher: runs the game and the reference program in turn on
// the X display it is given and prints how they compare.
#include "summary.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

constexpr int warmUpRuns = 1;

void usage()
{
    std::fprintf(stderr, "usage: bench_watcher SERVER_PID RUNS JSON_FILE GAME REFERENCE\n");
}

void progress(const char* what, int run, const Sample& sample)
{
    std::fprintf(stderr, "%s run %d: start-up %.1f ms\n", what, run, sample.startupMs);
}

}

int main(int argc, char* argv[])
{
    if (argc != 6) {
        usage();
        return 2;
    }
    const pid_t server = std::atoi(argv[1]);
    const int runCount = std::atoi(argv[2]);
    const std::string jsonPath = argv[3];
    const std::string game = argv[4];
    const std::string reference = argv[5];
    try {
        XSession session(windowWidth, windowHeight);
        for (int run = 0; run < warmUpRuns; ++run) {
            measure(session, game, server);
            measure(session, reference, server);
        }
        // Which goes first alternates, so a drift in the machine's load falls on both alike.
        Runs runs;
        for (int run = 1; run <= runCount; ++run) {
            const bool gameFirst = run % 2 == 1;
            if (!gameFirst)
                runs.reference.push_back(measure(session, reference, server));
            runs.game.push_back(measure(session, game, server));
            progress("game", run, runs.game.back());
            if (gameFirst)
                runs.reference.push_back(measure(session, reference, server));
            progress("reference", run, runs.reference.back());
        }
        printSummary(runs);
        writeJson(runs, jsonPath);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_watcher: %s\n", error.what());
        return 1;
    }
}
