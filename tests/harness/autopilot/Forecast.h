#pragma once

#include "harness/autopilot/Course.h"

class RouteMap;

struct Flight {
    Vector2 position;
    Vector2 velocity;
    float gravityScale = 1;
};

/// How a flight would go if it were left alone, and when it had best be ended by the next fling.
struct Forecast {
    /// The next fling cannot come before `earliest` seconds of the game's time.
    static Forecast Of(Flight flight, float earliest, const Course& course, const RouteMap& route);

    /// Lower is better: the way still to go at that fling, plus what the time and the risk are worth.
    float cost = 0;
    float seconds = 0;  ///< Until that fling.
};
