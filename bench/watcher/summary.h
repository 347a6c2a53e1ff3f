// The figures of many runs of the game and of the reference side by side, and
// of the game in a desktop session beside the game on a bare X server:
// medians, extremes, the ratio of the medians, and the targets they meet.
#pragma once

#include "measure.h"

#include <string>
#include <vector>

struct Runs {
    std::vector<Sample> game;
    std::vector<Sample> reference;
    // The game in a desktop session, against the game on a bare X server.
    std::vector<Sample> desktop;
    // What a program draws that repaints its whole window.
    double windowArea = 0;
};

void printSummary(const Runs& runs);
void writeJson(const Runs& runs, const std::string& path);
