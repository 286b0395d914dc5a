/*
 * Wraps the form's event handlers so that the originals still run with bookkeeping around them,
 * then works out from those notes what the statistics boxes should show. Typed text, or the
 * population from before a toggle, is the prediction until the counter for the box's writer moves
 * on; after that it comes from the live globals or the last census. Attach belongs before the
 * first event to be noted, and a second call would wrap the wrappers and count twice.
 */
#include "tests/soak/SoakTracker.h"

#include "control/Controller.h"
#include "core/CreatureCensus.h"
#include "core/LifeRule.h"
#include "tests/reference/PlainCensus.h"
#include "ui/Unit1.h"

void SoakTracker::Attach() {
    for (TButton* button :
         {Form1->ButtonResetDead, Form1->ButtonResetAlive, Form1->ButtonResetRandom, Form1->ButtonResetRepeat}) {
        TNotifyEvent reset = button->OnClick;
        button->OnClick = [this, reset](TObject* sender) {
            // Added before the handler runs, because a reset puts IterationCount back to 0: after
            // 7 iterations the sum gains 7, so Iterations() is 7 on both sides of the reset.
            iterationsBeforeLastReset_ += IterationCount;
            reset(sender);
            RecordReset();
        };
    }
    TNotifyEvent timer = Form1->Timer1->OnTimer();
    Form1->Timer1->SetOnTimer([this, timer](TObject* sender) {
        ++timerResets_;
        if (RunDepth() > 0) ++timerResetsDuringRuns_;
        iterationsBeforeLastReset_ += IterationCount;
        timer(sender);
        RecordReset();
    });
    TNotifyEvent census = Form1->ButtonCountCreatures->OnClick;
    Form1->ButtonCountCreatures->OnClick = [this, census](TObject* sender) {
        census(sender);
        ++censuses_;
        // Copied so that ExpectedCount can recount this world after World has moved on.
        censusWorld_ = World;
    };
    TMouseEvent press = Form1->PaintBoxWorld->OnMouseDown;
    Form1->PaintBoxWorld->OnMouseDown = [this, press](TObject* sender, TMouseButton button, TShiftState shift, int x,
                                                      int y) {
        // Must come before the press, which changes the population to be noted.
        RecordToggle();
        press(sender, button, shift, x, y);
    };
    savedWorld_ = SavedWorld;
}

long SoakTracker::Iterations() const { return iterationsBeforeLastReset_ + IterationCount; }

void SoakTracker::RecordReset() {
    ++resets_;
    savedWorld_ = World;
}

void SoakTracker::RecordToggle() {
    // Later presses under the same stamp keep the first note: with 5 cells alive and two more
    // pressed, the box still shows 5.
    if (toggleStamp_ == Now()) return;
    toggleStamp_ = Now();
    populationBeforeToggles_ = CountPopulation();
}

void SoakTracker::Typed(TEdit* box) { typed_[box] = {Now(), censuses_, box->Text()}; }

const std::string* SoakTracker::TypedSinceWrite(TEdit* box, Writer writer) const {
    const auto found = typed_.find(box);
    if (found == typed_.end()) return nullptr;
    const TypedText& typed = found->second;
    bool written = false;
    switch (writer) {
        case Writer::ResetsAndIterations: written = typed.stamp != Now(); break;
        // A reset leaves the change box alone, so the stamp's reset count is ignored here.
        case Writer::Iterations: written = typed.stamp.second != Iterations(); break;
        case Writer::Census: written = typed.censuses != censuses_; break;
    }
    return written ? nullptr : &typed.text;
}

std::string SoakTracker::ExpectedIterations() const {
    if (const std::string* text = TypedSinceWrite(Form1->EditIterations, Writer::ResetsAndIterations)) return *text;
    return std::to_string(IterationCount);
}

std::string SoakTracker::ExpectedPopulation() const {
    if (const std::string* text = TypedSinceWrite(Form1->EditPopulation, Writer::ResetsAndIterations)) return *text;
    return std::to_string(toggleStamp_ == Now() ? populationBeforeToggles_ : CountPopulation());
}

std::string SoakTracker::ExpectedDeltaPop() const {
    if (const std::string* text = TypedSinceWrite(Form1->EditDeltaPop, Writer::Iterations)) return *text;
    return std::to_string(PopulationHistory[0] - PopulationHistory[1]);
}

std::string SoakTracker::ExpectedCount(const std::string& creature) const {
    auto* box = dynamic_cast<TEdit*>(Form1->FindComponent("Edit" + creature + "Count"));
    if (const std::string* text = TypedSinceWrite(box, Writer::Census)) return *text;
    if (censuses_ == 0) return "";
    // The plain scan of every window is the reference count, here of the world the census saw.
    const WorldGrid now = World;
    // The plain scan reads the global World, so the census's copy takes its place for the call and
    // the live world goes back afterwards.
    World = censusWorld_;
    const CreatureTotals totals = CountCreaturesPlain();
    World = now;
    for (int k = 0; k < CreatureKinds; ++k)
        if (creature == CreatureTemplates[static_cast<std::size_t>(k)].Name)
            return std::to_string(totals[static_cast<std::size_t>(k)]);
    return "no such creature";
}
