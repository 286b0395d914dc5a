#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Creature.h"
#include "core/WorldGrid.h"
#include "platform/FormCommand.h"
#include "platform/TButton.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/TGroupBox.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TPaintBox.h"
#include "platform/TRadioGroup.h"
#include "platform/TTimer.h"
#include "platform/TTrackBar.h"
#include "ui/WorldCursor.h"

// The main window: its controls, bound by name from the window design, and one-line handlers
// that call into the simulation. The form owns the controls; these fields only refer to them.
class TForm1 : public TForm {
public:
    TPaintBox* PaintBoxWorld;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label7;
    TLabel* Label8;
    TLabel* Label9;
    TLabel* Label10;
    TGroupBox* GroupBoxStatistics;
    TGroupBox* GroupBoxControl;
    TButton* ButtonStep;
    TButton* ButtonRun;
    TButton* ButtonStop;
    TPaintBox* PaintBoxPhasePopPop;
    TPaintBox* PaintBoxPopTime;
    TLabel* Label3;
    TTrackBar* TrackBar1;
    TLabel* Label4;
    TGroupBox* GroupBoxReset;
    TButton* ButtonResetDead;
    TButton* ButtonResetAlive;
    TButton* ButtonResetRandom;
    TButton* ButtonResetRepeat;
    TRadioGroup* RadioGroupShow;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* LabelChangeInPop;
    TEdit* EditPopulation;
    TEdit* EditIterations;
    TEdit* EditDeltaPop;
    TButton* ButtonCountCreatures;
    TEdit* EditBlockCount;
    TEdit* EditVHotDogCount;
    TEdit* EditHHotDogCount;
    TTimer* Timer1;
    TImage* ImageBlock;
    TImage* ImageCross;
    TImage* Image3;
    TImage* ImageHHotdog;
    TImage* Image5;
    TImage* Image6;
    TImage* Image7;
    TImage* Image8;
    TImage* Image9;
    TImage* Image10;
    TImage* Image11;
    TImage* Image12;
    TImage* Image14;
    TImage* Image13;
    TImage* Image15;
    TImage* Image16;
    TImage* Image17;
    TImage* ImageVHotdog;
    TEdit* EditCrossCount;
    TEdit* EditHBarCount;
    TEdit* EditVBarCount;
    TEdit* EditNEWidefishCount;
    TEdit* EditSEWidefishCount;
    TEdit* EditSWWidefishCount;
    TEdit* EditNWWidefishCount;
    TEdit* EditNELongfishCount;
    TEdit* EditSELongfishCount;
    TEdit* EditSWLongfishCount;
    TEdit* EditNWLongfishCount;
    TEdit* EditNEShortfishCount;
    TEdit* EditSEShortfishCount;
    TEdit* EditSWShortfishCount;
    TEdit* EditNWShortfishCount;
    TButton* ButtonRePaint;

    void ButtonResetDeadClick(TObject* Sender);
    void ButtonResetAliveClick(TObject* Sender);
    void ButtonResetRandomClick(TObject* Sender);
    void ButtonRunClick(TObject* Sender);
    void ButtonStepClick(TObject* Sender);
    void ButtonStopClick(TObject* Sender);
    void PaintBoxWorldMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void ButtonResetRepeatClick(TObject* Sender);
    void ButtonCountCreaturesClick(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void ButtonRePaintClick(TObject* Sender);
    // The world's copy, paste, open, save and copy as a link, whatever keys the platform gives them.
    void FormCommandRaised(TObject* Sender, FormCommand Command, const std::optional<std::string>& Pasted);
    void FormDropFiles(TObject* Sender, const std::vector<std::string>& Files);
    // The world view as the last stop of the tab order: the arrows move the cursor (by 10 with
    // Ctrl), Home and End go to the row's ends, and Space or Enter toggle the cell as a press does.
    void PaintBoxWorldKeyDown(TObject* Sender, int Key, TShiftState Shift);
    void PaintBoxWorldEnter(TObject* Sender);
    void PaintBoxWorldExit(TObject* Sender);

    WorldCursor& Cursor() { return cursor_; }

    explicit TForm1(TComponent* Owner);

    // The count box of the creature, one of the Edit...Count fields above.
    TEdit* CountBoxOf(Creature creature) const { return countBoxes_[CreatureIndex(creature)]; }

    // Told the error box's text when the command line's file cannot be loaded.
    std::function<void(const std::string&)> OnStartupFileFailed;

private:
    PublishedNames Published();
    void AnnounceCursor();
    // Screen readers hear the new counters, unless a run goes on.
    void ResetAndTell(ResetMode mode);
    void TellCounters();

    WorldCursor cursor_;

    // The command line's pattern file, loaded by the start-up timer in place of its random reset.
    std::optional<std::string> startupFile_;
    std::array<TEdit*, CreatureKinds> countBoxes_{};
};

extern TForm1* Form1;
