#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "core/WorldGrid.h"

class TEdit;

// What the window should show after a soak, worked out from what happened during it. Every reset
// and every iteration rewrites the statistics boxes, so each record carries the stamp of the last
// such write: while the stamp is unchanged, the boxes still show what was typed or what the
// population was before cells were toggled.
class SoakTracker {
public:
    // (resets so far, iterations so far); changes with every reset and every iteration.
    using Stamp = std::pair<long, long>;

    // Watches the reset handlers of Form1 (the buttons and the start-up timer) and the world view's
    // mouse handler. The handlers still run; the tracker only takes notes around them.
    void Attach();

    long Resets() const { return resets_; }
    long Iterations() const;
    Stamp Now() const { return {resets_, Iterations()}; }

    // The world as it stood at the end of the last reset.
    const WorldGrid& ExpectedSavedWorld() const { return savedWorld_; }
    // How many times the start-up timer fired, and how many of those were inside a run.
    int TimerResets() const { return timerResets_; }
    int TimerResetsDuringRuns() const { return timerResetsDuringRuns_; }

    // Called after text was typed into box: the box keeps it until the program next writes there.
    void Typed(TEdit* box);

    // What each statistics box should show now.
    std::string ExpectedIterations() const;
    std::string ExpectedPopulation() const;
    std::string ExpectedDeltaPop() const;
    // What the count box of the creature template of that name should show now.
    std::string ExpectedCount(const std::string& creature) const;

private:
    // What writes into a box.
    enum class Writer { ResetsAndIterations, Iterations, Census };

    void RecordReset();
    void RecordToggle();
    // The text typed into box since the program last wrote there, if any.
    const std::string* TypedSinceWrite(TEdit* box, Writer writer) const;

    long resets_ = 0;
    long iterationsBeforeLastReset_ = 0;
    WorldGrid savedWorld_{};
    int timerResets_ = 0;
    int timerResetsDuringRuns_ = 0;
    Stamp toggleStamp_{-1, -1};
    int populationBeforeToggles_ = 0;
    long censuses_ = 0;
    WorldGrid censusWorld_{};  // the world the last census counted
    struct TypedText {
        Stamp stamp;
        long censuses;
        std::string text;
    };
    std::map<TEdit*, TypedText> typed_;
};
