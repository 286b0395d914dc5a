#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/platform/TestForm.h"

// Cases of event handling that hold on every backend. Each test program delivers the events its own
// way, straight to the form or through the window system, and checks the outcome here.
class EventCases {
public:
    struct Press {
        const char* Name;
        double X, Y;  // in the window, fractional where a scaled screen puts the point between pixels
        TMouseButton Button;
        bool LabelShown;                     // the label over the paint boxes is shown first
        std::optional<MousePress> Expected;  // Sender is ignored
    };
    using DeliverPress = std::function<void(double x, double y, TMouseButton button)>;

    // A click handler that throws, what the error handler gets and what standard error shows.
    struct Throw {
        const char* Name;
        std::function<void()> Action;
        std::string Message;
        std::string Logged;  // empty: nothing is logged
    };

    static std::vector<Press> Presses();
    static std::vector<Throw> Throws();

    // The press goes to the topmost graphic control under the pixel of the point, in its coordinates.
    static void CheckPress(const Press& c, TTestForm& form, const DeliverPress& deliver);
    // The error is shown once with its message, and the next click works as before.
    static void CheckThrow(const Throw& c, TTestForm& form, const std::vector<std::string>& errors,
                           const std::function<void()>& clickButton);

    template <class Case>
    static std::string Name(const ::testing::TestParamInfo<Case>& info) {
        return info.param.Name;
    }
};

inline void PrintTo(const EventCases::Press& c, std::ostream* out) { *out << c.Name; }
inline void PrintTo(const EventCases::Throw& c, std::ostream* out) { *out << c.Name; }
