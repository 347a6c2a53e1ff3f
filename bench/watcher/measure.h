// One run of one program, phase by phase, as a player meets it: it opens, waits
// untouched, is played, and answers one pointer move and one click.
#pragma once

#include "process_stats.h"
#include "x_session.h"

#include <istream>
#include <string>
#include <utility>
#include <vector>

// What a program costs while nobody touches it.
struct Idle {
    double cpuMs = 0;
    long wakeups = 0;
    double serverCpuMs = 0;
    // Rectangles the program drew on its window.
    long repaints = 0;
};

// What one input costs: from sending it to the last pixel it caused.
struct Response {
    double ms = 0;
    long area = 0;
};

struct Sample {
    double startupMs = 0;
    Memory memory;
    Idle beforePlay;
    Idle whilePlaying;
    Response pointerMove;
    Response click;
};

// The game's window as the benchmark meets it, in window coordinates: its size,
// which both programs share, where the pointer rests before the move, and where
// the move and the click go: over the game's first and middle tiles.
struct Point {
    int x;
    int y;
};
struct Stage {
    int width = 0;
    int height = 0;
    Point rest{};
    Point target{};
};

// The stage from the facts that the game's window_facts program prints.
Stage stageFrom(std::istream& windowFacts);

// A program to measure, and the variables set for it on top of the watcher's environment.
struct Launch {
    std::string program;
    std::vector<std::pair<std::string, std::string>> environment;
};

// Launches the program on the session's display, measures it, and ends it.
// The X server's process is given so its CPU time can be read as well.
Sample measure(XSession& session, const Launch& launch, const Stage& stage, pid_t server);
