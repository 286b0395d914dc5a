#pragma once

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "tests/soak/SoakInput.h"

class SoakTracker;
class TButton;
class TEdit;

// Feeds random user input to Form1 through real Qt input events. It works in rounds: each round
// first posts the next one and then performs a few actions, so that when an action presses Run,
// the following rounds are handled by the run loop it starts, between two iterations. Rounds thus
// run while idle and inside runs nested to any depth. However small the budget of events, the
// soak goes on until it has exercised everything: every action, the deepest nesting and the
// start-up timer firing, which takes a second of the clock whatever the budget.
class SoakDriver {
public:
    SoakDriver(std::uint32_t seed, long events, SoakTracker& tracker);

    // Posts the first round.
    void Start();
    // True once every event has been delivered, everything exercised and Stop pressed, or after Abort.
    bool Finished() const { return finished_; }
    // Delivers nothing more; the next round presses Stop.
    void Abort() { aborted_ = true; }

    long Delivered() const { return delivered_; }
    int DeepestRun() const { return deepestRun_; }
    // How many times each kind of action was performed.
    const std::map<std::string, long>& Actions() const { return actions_; }

private:
    struct Action {
        std::string name;
        int mixedWeight;  // while runs come and go
        int diveWeight;   // while runs are being nested deeper, without Stop or Step
        std::function<void()> perform;
    };

    void Round();
    bool Remaining() const { return !aborted_ && (delivered_ < budget_ || !Exercised()); }
    bool Exercised() const;
    void Finish();
    void ChoosePhase();
    void KeepFast();

    void ClickButton(TButton* button);
    void PressButtonByKey();
    void DragOffButton();
    void PressOnWorld();
    void DragOnWorld();
    void DoubleClickOnWorld();
    void ClickElsewhere();
    void DragElsewhere();
    void TypeIntoBox();
    void MoveSpeedBar();
    void ChoosePlot();
    void ReshapeWindow();

    int Uniform(int low, int high);  // low..high inclusive
    bool Chance(double p);
    QPoint PointIn(const QRect& rect);

    std::mt19937 random_;
    long budget_;
    long delivered_ = 0;
    bool aborted_ = false;
    bool finished_ = false;
    bool diving_ = true;
    int diveTarget_ = 0;
    long phaseEnds_ = 0;
    int deepestRun_ = 0;
    SoakInput input_;
    SoakTracker& tracker_;
    std::vector<Action> table_;
    std::vector<TButton*> buttons_;
    std::vector<TEdit*> boxes_;
    std::map<std::string, long> actions_;
};
