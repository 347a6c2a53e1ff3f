// The benchmark's watcher: runs the game, the reference program and the game
// in a desktop session in turn on the X display it is given and prints how
// they compare.
#include "summary.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

constexpr int warmUpRuns = 1;

// A GNOME session in dark mode, as a player's desktop sets it up for its
// programs, with Qt's GTK 3 theme plugin installed on the machine.
const std::vector<std::pair<std::string, std::string>> darkGnomeSession = {
    {"XDG_CURRENT_DESKTOP", "GNOME"},
    {"DESKTOP_SESSION", "gnome"},
    {"GTK_THEME", "Adwaita:dark"},
};

void usage()
{
    std::fprintf(stderr, "usage: bench_watcher SERVER_PID RUNS JSON_FILE GAME REFERENCE\n");
}

struct Contender {
    const char* name;
    Launch launch;
    std::vector<Sample>* samples;
};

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
        Runs runs;
        const Contender contenders[] = {
            {"game", {game, {}}, &runs.game},
            {"reference", {reference, {}}, &runs.reference},
            {"game on a desktop", {game, darkGnomeSession}, &runs.desktop},
        };
        constexpr int contenderCount = std::size(contenders);
        for (int run = 0; run < warmUpRuns; ++run)
            for (const Contender& contender : contenders)
                measure(session, contender.launch, server);
        // Which goes first turns from run to run, so a drift in the machine's load falls on all alike.
        for (int run = 1; run <= runCount; ++run)
            for (int turn = 0; turn < contenderCount; ++turn) {
                const Contender& contender = contenders[(run + turn) % contenderCount];
                contender.samples->push_back(measure(session, contender.launch, server));
                std::fprintf(stderr, "%s run %d: start-up %.1f ms\n", contender.name, run,
                             contender.samples->back().startupMs);
            }
        printSummary(runs);
        writeJson(runs, jsonPath);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_watcher: %s\n", error.what());
        return 1;
    }
}
