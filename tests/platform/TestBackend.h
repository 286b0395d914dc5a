// The test backend's duties of platform/Backend.h. The backend suite (tests/backend), run on this
// backend as test_backend_suite, holds this list to its driver (TestBackendDriver.cpp). With no
// input, screen or clock of its own, the backend is driven where it keeps, queues or draws.
//  [-] FormWindow     the picture stays in the peer's memory: nothing is shown to read back
//  [-] CloseRequest   no close button
//  [-] Presses        no pointer: tests report presses to the form themselves
//  [-] HandlerErrors  no native control reports the input that would raise them
//  [-] Buttons        no pointer
//  [-] EditTexts      no keyboard; the texts shown are listed (ShownTexts)
//  [-] RadioItems     no pointer
//  [-] TrackBars      no native bar with keys; what the bars show is kept (TrackBars)
//  [x] ThumbLength    kept with what each bar shows
//  [-] TabChain       no keyboard
//  [-] FocusStop      no keyboard; the stops are listed (FocusStops)
//  [-] FocusItem      no screen reader; the items are listed (FocusItems)
//  [-] FocusGrid      no screen reader
//  [-] Announcements  no screen reader
//  [-] AccessibleNames  no screen reader: the peers take no names
//  [x] GraphicDescriptions  the descriptions handed over, listed
//  [-] DisplayFrames  nothing is shown; the frames' boxes are listed (Frames)
//  [x] Text           one bar of ink a character, never smoothed
//  [-] Timers         the clock moves only when a test moves it
//  [x] PostedTasks    TaskQueue, run by ProcessMessages
//  [-] Wait           the clock moves only when a test moves it; the waits are added up (Waited)
//  [-] GoingIdle      Run ends when no task is left, and nothing is shown
//  [x] Nesting        the task queue run from inside the tasks' handlers
//  [-] ErrorBox       no box: the errors are listed (Errors)
//  [-] Commands       no keyboard
//  [-] CopyLink       no address: the link's pattern is kept (Link)
//  [x] Clipboard      a string
//  [x] FileDialogs    the answers a test queued
//  [-] FilesDropped   no pointer
//  [-] TextDrops      no pointer
//  [ ] FileSaved      the saved file stays where the program wrote it; its path is listed
// Known gaps: all input and the screen, which the shared layer's own tests stand in for.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Backend.h"
#include "platform/TaskQueue.h"

// A backend without any window system, for testing the shared window classes: its peers ignore
// what they are told, except that the edit boxes and the forms list what reached the screen, the
// forms what they were told of their graphic controls and their focus stop, and the track bars
// keep what they show; text is drawn as one bar per character, messages are tasks in a queue, and
// the clock moves only when a test moves it. The clipboard is a string; the file dialogs give the
// answers a test queued (cancelled when none is left) and list the suggestions they were given.
class TestBackend : public Backend {
public:
    struct Timer {
        int Interval = -1;  // -1: stopped
        std::function<void()> Fire;
    };
    struct Error {
        std::string Title;
        std::string Message;
    };
    // What a form peer was told of its focus stop.
    struct Told {
        TRect Bounds;
        std::string Text;
        FocusGrid Grid;
    };
    struct ShownText {
        const EditEvents* Edit;
        std::string Text;
    };
    struct ShownTrackBar {
        int Min = 0;
        int Max = 0;
        int Position = 0;
        int ThumbLength = 0;
        int PositionsSent = 0;
    };

    static TestBackend& Instance();

    std::unique_ptr<FormPeer> CreateFormPeer(FormEvents& form) override;
    std::unique_ptr<CaptionedPeer> CreateButtonPeer(ButtonEvents& button, ControlPeer& parent) override;
    std::unique_ptr<EditPeer> CreateEditPeer(EditEvents& edit, ControlPeer& parent) override;
    std::unique_ptr<CaptionedPeer> CreateGroupBoxPeer(ControlPeer& parent) override;
    std::unique_ptr<RadioGroupPeer> CreateRadioGroupPeer(RadioGroupEvents& group, ControlPeer& parent) override;
    std::unique_ptr<TrackBarPeer> CreateTrackBarPeer(TrackBarEvents& bar, ControlPeer& parent) override;
    std::unique_ptr<TimerPeer> CreateTimerPeer(std::function<void()> fire) override;

    // Each character is CharWidth wide; a character other than a space shows as a bar of ink.
    static constexpr int CharWidth = 6;
    static constexpr int LineHeight = 13;
    TSize TextExtent(const TFont& font, const std::string& text) override;
    void DrawText(Picture& picture, const TRect& clip, int x, int y, const TFont& font,
                  const std::string& text) override;

    Clock::time_point Now() override { return Time; }

    // Handles the waiting tasks until none is left, going idle before it returns.
    void Run() override;
    void ProcessMessages() override { tasks_.RunWaiting(); }
    void Quit() override { quit_ = true; }
    void Post(std::function<void()> task) override { tasks_.Push(std::move(task)); }
    void Wait(unsigned milliseconds) override { Waited += milliseconds; }
    void ShowError(const std::string& title, const std::string& message) override {
        Errors.push_back({title, message});
    }

    void SetClipboardText(const std::string& text) override { Clipboard = text; }
    void SetClipboardLink(const std::string& text) override { Link = text; }
    std::optional<std::string> OpenFileName() override { return NextAnswer(OpenAnswers); }
    std::optional<std::string> SaveFileName(const std::string& suggestedName) override {
        SaveSuggestions.push_back(suggestedName);
        return NextAnswer(SaveAnswers);
    }
    void FileSaved(const std::string& path) override { SavedFiles.push_back(path); }

    std::vector<Timer*> Timers;
    std::vector<Error> Errors;
    unsigned Waited = 0;
    Clock::time_point Time;
    // What reached the screen: each display frame's picture boxes, and each text an edit box showed.
    std::vector<std::vector<TRect>> Frames;
    std::vector<ShownText> ShownTexts;
    // Each list of graphic controls' descriptions that a form handed its peer.
    std::vector<std::vector<GraphicDescription>> Described;
    std::map<const TrackBarEvents*, ShownTrackBar> TrackBars;
    std::vector<Told> FocusStops;
    std::vector<FocusItem> FocusItems;
    // What the forms announced to screen readers, oldest first.
    std::vector<std::string> Announced;
    std::optional<std::string> Clipboard;
    std::optional<std::string> Link;  // the pattern text of the last link put on the clipboard
    std::deque<std::optional<std::string>> OpenAnswers;
    std::deque<std::optional<std::string>> SaveAnswers;
    std::vector<std::string> SaveSuggestions;
    std::vector<std::string> SavedFiles;

private:
    static std::optional<std::string> NextAnswer(std::deque<std::optional<std::string>>& answers) {
        if (answers.empty()) return std::nullopt;
        std::optional<std::string> answer = std::move(answers.front());
        answers.pop_front();
        return answer;
    }

    TaskQueue tasks_;
    bool quit_ = false;
};
