// The benchmark's watcher: runs the game, the reference program and the game
// in a desktop session in turn on the X display it is given and prints how
// they compare.
#include "summary.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <stdexcept>

namespace {

constexpr int warmUpRuns = 1;

void usage()
{
    std::fprintf(stderr, "usage: bench_watcher SERVER_PID RUNS JSON_FILE GAME REFERENCE WINDOW_FACTS_FILE\n");
}

std::ifstream opened(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    return file;
}

// The variables of a desktop session, one NAME=value a line; lines starting
// with # are comments.
std::vector<std::pair<std::string, std::string>> sessionFrom(std::istream& lines)
{
    std::vector<std::pair<std::string, std::string>> variables;
    std::string line;
    while (std::getline(lines, line)) {
        const auto equals = line.find('=');
        if (line.empty() || line.front() == '#' || equals == std::string::npos)
            continue;
        variables.emplace_back(line.substr(0, equals), line.substr(equals + 1));
    }
    return variables;
}

struct Contender {
    const char* name;
    Launch launch;
    std::vector<Sample>* samples;
};

}

int main(int argc, char* argv[])
{
    if (argc != 7) {
        usage();
        return 2;
    }
    const pid_t server = std::atoi(argv[1]);
    const int runCount = std::atoi(argv[2]);
    const std::string jsonPath = argv[3];
    const std::string game = argv[4];
    const std::string reference = argv[5];
    try {
        auto windowFacts = opened(argv[6]);
        const Stage stage = stageFrom(windowFacts);
        // A dark GNOME session, with Qt's GTK 3 theme plugin installed on the machine.
        auto darkGnome = opened(DARK_GNOME_SESSION);
        XSession session(stage.width, stage.height);
        Runs runs;
        runs.windowArea = double(stage.width) * stage.height;
        const Contender contenders[] = {
            {"game", {game, {}}, &runs.game},
            {"reference", {reference, {}}, &runs.reference},
            {"game on a desktop", {game, sessionFrom(darkGnome)}, &runs.desktop},
        };
        constexpr int contenderCount = std::size(contenders);
        for (int run = 0; run < warmUpRuns; ++run)
            for (const Contender& contender : contenders)
                measure(session, contender.launch, stage, server);
        // Which goes first turns from run to run, so a drift in the machine's load falls on all alike.
        for (int run = 1; run <= runCount; ++run)
            for (int turn = 0; turn < contenderCount; ++turn) {
                const Contender& contender = contenders[(run + turn) % contenderCount];
                contender.samples->push_back(measure(session, contender.launch, stage, server));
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
