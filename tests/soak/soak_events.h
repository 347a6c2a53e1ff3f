// What both soaks share about their events: the weighted draw of the next kind
// of event, and the names the reports give the buttons.
#pragma once

#include "game.h"

#include <random>
#include <vector>

// A kind of event that can happen now, and how often it comes beside the others.
template <class Kind>
struct Weighted {
    double weight;
    Kind kind;
};

// One of the kinds, each drawn with a chance in proportion to its weight.
template <class Kind>
Kind pickWeighted(const std::vector<Weighted<Kind>>& choices, std::mt19937_64& rng)
{
    double total = 0;
    for (const Weighted<Kind>& c : choices)
        total += c.weight;
    double pick = std::uniform_real_distribution<double>(0, total)(rng);
    for (const Weighted<Kind>& c : choices) {
        if (pick < c.weight)
            return c.kind;
        pick -= c.weight;
    }
    return choices.back().kind;
}

// "left", "right" or "middle".
const char* buttonName(Button button);
