/*
 * Turns the main window's events into calls on the simulation and tells screen readers the
 * outcome. The constructor binds the design's controls to the form's fields before anything else
 * touches them, then sets the handlers, connects the simulation and makes the first random reset.
 * After that, control comes in through the published handlers, the keyboard and command handlers,
 * and a start-up timer that loads the command line's file. Runs can nest, so counters and counts
 * are announced only when RunDepth is 0.
 */
#include "ui/Unit1.h"

#include <utility>

#include "control/Controller.h"
#include "control/PatternTransfer.h"
#include "core/CreatureCensus.h"
#include "core/LifeRule.h"
#include "platform/Keys.h"
#include "platform/TApplication.h"
#include "ui/CreatureCounts.h"
#include "ui/CreatureDescriptor.h"
#include "ui/MainWindowDesign.h"
#include "ui/ScreenReaderTexts.h"
#include "ui/SimulationConnection.h"
#include "ui/WorldView.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
    // Has to come first: the lines below use PaintBoxWorld and look up the count boxes by name.
    LoadDesign(MainWindowDesign(), Published());
    // Each box is stored under its creature's index, so CountBoxOf needs no search by name. The
    // cast gives null when the named component is not an edit box.
    for (const CreatureDescriptor& creature : CreatureDescriptors)
        countBoxes_[CreatureIndex(creature.Kind)] = dynamic_cast<TEdit*>(FindComponent(creature.CountBox));
    OnCommand = [this](TObject* sender, FormCommand command, const std::optional<std::string>& pasted) {
        FormCommandRaised(sender, command, pasted);
    };
    OnDropFiles = [this](TObject* sender, const std::vector<std::string>& files) { FormDropFiles(sender, files); };
    cursor_.Attach(*PaintBoxWorld->Canvas());
    PaintBoxWorld->OnKeyDown = [this](TObject* sender, int key, TShiftState shift) {
        PaintBoxWorldKeyDown(sender, key, shift);
    };
    PaintBoxWorld->OnEnter = [this](TObject* sender) { PaintBoxWorldEnter(sender); };
    PaintBoxWorld->OnExit = [this](TObject* sender) { PaintBoxWorldExit(sender); };
    // Makes the paint box a stop for the keyboard, described to readers as a grid; AnnounceCursor
    // then gives that grid its first current cell.
    SetFocusStop(*PaintBoxWorld, WorldFocusGrid());
    AnnounceCursor();
    // Only remembered here. Timer1Timer loads it later, once messages are handled, so the window
    // starts with the random world below.
    if (!Application->Arguments.empty()) startupFile_ = Application->Arguments.front();
    // The simulation needs its controls before the first reset, and the random numbers need their
    // seed before a random one.
    ConnectSimulation();
    SeedRandom();
    ResetWorld(ResetRandom);
}

// The published names as a compact table.
// clang-format off
#define PUBLISH_FIELD(name) {#name, BindField(name)}
// The generic lambda takes whatever arguments the event passes, so one macro serves the notify
// handlers with one argument and the mouse handler with five.
#define PUBLISH_HANDLER(name) {#name, [this](auto&&... args) { name(args...); }}

// The names are made from the identifiers themselves, so renaming a field or a handler also
// changes the name the design has to use for it.
PublishedNames TForm1::Published() {
    return {
        .Fields = {PUBLISH_FIELD(PaintBoxWorld), PUBLISH_FIELD(Label5), PUBLISH_FIELD(Label6),
                   PUBLISH_FIELD(Label7), PUBLISH_FIELD(Label8), PUBLISH_FIELD(Label9), PUBLISH_FIELD(Label10),
                   PUBLISH_FIELD(GroupBoxStatistics), PUBLISH_FIELD(GroupBoxControl), PUBLISH_FIELD(ButtonStep),
                   PUBLISH_FIELD(ButtonRun), PUBLISH_FIELD(ButtonStop), PUBLISH_FIELD(PaintBoxPhasePopPop),
                   PUBLISH_FIELD(PaintBoxPopTime), PUBLISH_FIELD(Label3), PUBLISH_FIELD(TrackBar1),
                   PUBLISH_FIELD(Label4), PUBLISH_FIELD(GroupBoxReset), PUBLISH_FIELD(ButtonResetDead),
                   PUBLISH_FIELD(ButtonResetAlive), PUBLISH_FIELD(ButtonResetRandom),
                   PUBLISH_FIELD(ButtonResetRepeat), PUBLISH_FIELD(RadioGroupShow), PUBLISH_FIELD(Label1),
                   PUBLISH_FIELD(Label2), PUBLISH_FIELD(LabelChangeInPop), PUBLISH_FIELD(EditPopulation),
                   PUBLISH_FIELD(EditIterations), PUBLISH_FIELD(EditDeltaPop), PUBLISH_FIELD(ButtonCountCreatures),
                   PUBLISH_FIELD(EditBlockCount), PUBLISH_FIELD(EditVHotDogCount), PUBLISH_FIELD(EditHHotDogCount),
                   PUBLISH_FIELD(Timer1), PUBLISH_FIELD(ImageBlock), PUBLISH_FIELD(ImageCross),
                   PUBLISH_FIELD(Image3), PUBLISH_FIELD(ImageHHotdog), PUBLISH_FIELD(Image5), PUBLISH_FIELD(Image6),
                   PUBLISH_FIELD(Image7), PUBLISH_FIELD(Image8), PUBLISH_FIELD(Image9), PUBLISH_FIELD(Image10),
                   PUBLISH_FIELD(Image11), PUBLISH_FIELD(Image12), PUBLISH_FIELD(Image14), PUBLISH_FIELD(Image13),
                   PUBLISH_FIELD(Image15), PUBLISH_FIELD(Image16), PUBLISH_FIELD(Image17),
                   PUBLISH_FIELD(ImageVHotdog), PUBLISH_FIELD(EditCrossCount), PUBLISH_FIELD(EditHBarCount),
                   PUBLISH_FIELD(EditVBarCount), PUBLISH_FIELD(EditNEWidefishCount),
                   PUBLISH_FIELD(EditSEWidefishCount), PUBLISH_FIELD(EditSWWidefishCount),
                   PUBLISH_FIELD(EditNWWidefishCount), PUBLISH_FIELD(EditNELongfishCount),
                   PUBLISH_FIELD(EditSELongfishCount), PUBLISH_FIELD(EditSWLongfishCount),
                   PUBLISH_FIELD(EditNWLongfishCount), PUBLISH_FIELD(EditNEShortfishCount),
                   PUBLISH_FIELD(EditSEShortfishCount), PUBLISH_FIELD(EditSWShortfishCount),
                   PUBLISH_FIELD(EditNWShortfishCount), PUBLISH_FIELD(ButtonRePaint)},
        .NotifyHandlers = {PUBLISH_HANDLER(ButtonResetDeadClick), PUBLISH_HANDLER(ButtonResetAliveClick),
                           PUBLISH_HANDLER(ButtonResetRandomClick), PUBLISH_HANDLER(ButtonRunClick),
                           PUBLISH_HANDLER(ButtonStepClick), PUBLISH_HANDLER(ButtonStopClick),
                           PUBLISH_HANDLER(ButtonResetRepeatClick), PUBLISH_HANDLER(ButtonCountCreaturesClick),
                           PUBLISH_HANDLER(Timer1Timer), PUBLISH_HANDLER(ButtonRePaintClick)},
        .MouseHandlers = {PUBLISH_HANDLER(PaintBoxWorldMouseDown)},
    };
}
// clang-format on

void TForm1::ButtonResetDeadClick(TObject*) { ResetAndTell(ResetDead); }

void TForm1::ButtonResetAliveClick(TObject*) { ResetAndTell(ResetAlive); }

void TForm1::ButtonResetRandomClick(TObject*) { ResetAndTell(ResetRandom); }

void TForm1::ButtonRunClick(TObject*) {
    // Cleared before the loop, or a stop left over from an earlier Stop or Step would still be
    // standing when the run begins.
    StopRequested = false;
    RunLoop();
    // The outermost run tells where it stopped, once, however many runs were nested in it.
    TellCounters();
}

void TForm1::ButtonStepClick(TObject*) {
    // A step also asks a run that is going on to stop. In that case TellCounters stays silent
    // here, and the run's own handler tells the counters when it ends.
    StopRequested = true;
    StepGeneration();
    TellCounters();
}

void TForm1::ButtonStopClick(TObject*) { StopRequested = true; }

void TForm1::PaintBoxWorldMouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) { ToggleCellAt(X, Y); }

void TForm1::ButtonResetRepeatClick(TObject*) { ResetAndTell(ResetRepeat); }

void TForm1::ButtonCountCreaturesClick(TObject*) {
    // The totals reach the count boxes through the callback and come back for the spoken text,
    // which is left out during a run.
    const CreatureTotals totals = CountCreatures(ShowCreatureCounts);
    if (RunDepth() == 0) Announce(CensusText(totals));
}

// Does the start-up work in one tick: the command line's file if there is one, otherwise a random
// reset. A failed load falls through to that same reset, so the window still gets a world.
void TForm1::Timer1Timer(TObject*) {
    if (startupFile_) {
        // Off first: the error box's message loop must not see the timer fire again.
        Timer1->SetEnabled(false);
        // Emptied before loading, so the file is tried only once, whether or not the load throws.
        const std::string file = *std::exchange(startupFile_, std::nullopt);
        try {
            LoadPatternFile(file);
            return;
        } catch (const Exception& error) {
            // Called before the error box opens, so a terminal has the text while the box still
            // waits. It may be unset, and calling an empty function would throw.
            if (OnStartupFileFailed) OnStartupFileFailed(error.Message());
            Application->HandleException(error);
        }
    }
    ResetWorld(ResetRandom);
    Timer1->SetEnabled(false);
}

void TForm1::ButtonRePaintClick(TObject*) { RepaintWorld(); }

// Only Paste uses the text that comes with the command; the others ignore it.
void TForm1::FormCommandRaised(TObject*, FormCommand Command, const std::optional<std::string>& Pasted) {
    switch (Command) {
        case FormCommand::Copy: CopyWorld(); break;
        case FormCommand::Paste: PasteWorld(Pasted); break;
        case FormCommand::Open: OpenPattern(); break;
        case FormCommand::Save: SavePattern(); break;
        case FormCommand::CopyLink: CopyWorldLink(); break;
    }
}

// Loads the first file dropped and ignores the rest. The list must not be empty, since front() has
// no meaning then.
void TForm1::FormDropFiles(TObject*, const std::vector<std::string>& Files) { LoadPatternFile(Files.front()); }

void TForm1::PaintBoxWorldKeyDown(TObject*, int Key, TShiftState Shift) {
    // Control makes arrow moves ten cells long, and Move wraps them: from column 3, Control with
    // Left asks for -7 and lands on WorldSize - 7. Home and End ignore it.
    const int step = (Shift & ssCtrl) != 0 ? 10 : 1;
    switch (Key) {
        case vkLeft: cursor_.Move(-step, 0); break;
        case vkRight: cursor_.Move(step, 0); break;
        case vkUp: cursor_.Move(0, -step); break;
        case vkDown: cursor_.Move(0, step); break;
        case vkHome: cursor_.MoveTo(0, cursor_.Row()); break;
        case vkEnd: cursor_.MoveTo(WorldSize - 1, cursor_.Row()); break;
        case vkSpace:
        // Goes through the same pixel-based call as a mouse press, using the top-left pixel of the
        // cursor's square, which lies in the cell itself.
        case vkReturn: ToggleCellAt(cursor_.CellRect().Left, cursor_.CellRect().Top); break;
        // Other keys leave without an announcement, as neither the cursor nor its cell has
        // changed.
        default: return;
    }
    AnnounceCursor();
}

void TForm1::PaintBoxWorldEnter(TObject*) {
    cursor_.Show();
    AnnounceCursor();
}

void TForm1::PaintBoxWorldExit(TObject*) { cursor_.Hide(); }

// Passes on the cell's place and text together, so it has to be called again after each move or
// toggle for readers to hear the current state.
void TForm1::AnnounceCursor() {
    SetFocusItem({.Bounds = cursor_.CellRect(),
                  .Text = cursor_.Announcement(),
                  .Column = cursor_.Column(),
                  .Row = cursor_.Row()});
}

// For resets the user asks for. The constructor and the timer call ResetWorld directly and so
// announce nothing.
void TForm1::ResetAndTell(ResetMode mode) {
    ResetWorld(mode);
    TellCounters();
}

// Called by Run, Step and the resets alike. The depth check keeps nested runs quiet, and the
// Terminated check keeps a run that ends because the program is closing from speaking.
void TForm1::TellCounters() {
    // While a run goes on the counters change faster than anyone could listen.
    if (RunDepth() > 0 || Application->Terminated()) return;
    Announce(CountersText(IterationCount, CountPopulation()));
}
