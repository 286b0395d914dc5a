#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Classes.h"
#include "platform/FocusGrid.h"
#include "platform/FormCommand.h"
#include "platform/GraphicDescription.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

// What a peer may call on its shared control: the whole of it. A shared control implements its
// kind's interface and hands it to the peer it creates; a backend sees nothing else of the control.
class ButtonEvents {
public:
    virtual ~ButtonEvents() = default;
    virtual void Click() = 0;
};

class EditEvents {
public:
    virtual ~EditEvents() = default;
    // The user changed the text to this.
    virtual void TextEdited(const std::string& text) = 0;
};

class TrackBarEvents {
public:
    virtual ~TrackBarEvents() = default;
    // The user moved the thumb to this position.
    virtual void PositionMoved(int position) = 0;
};

class RadioGroupEvents {
public:
    virtual ~RadioGroupEvents() = default;
    // The user chose this button (counted from 0).
    virtual void ItemChosen(int index) = 0;
};

// The form's side of the calls FormPeer and FocusStopPeer describe below.
class FormEvents {
public:
    virtual ~FormEvents() = default;
    virtual void Shown() = 0;
    // Whether the window may close.
    virtual bool CloseRequested() = 0;
    virtual void RepaintHeldBack() = 0;
    // x, y: design pixels in the client area.
    virtual void MouseDown(TMouseButton button, TShiftState shift, double x, double y) = 0;
    virtual void CommandRaised(FormCommand command, std::optional<std::string> pasted = std::nullopt) = 0;
    virtual void CommandFailed(const std::string& message) = 0;
    virtual void FilesDropped(const std::vector<std::string>& files) = 0;
    virtual void FocusStopEntered() = 0;
    virtual void FocusStopLeft() = 0;
    virtual void FocusStopKeyDown(int key, TShiftState shift) = 0;
    // What the window shows: the client area's picture, and the colour beyond it.
    virtual const Picture& ClientPicture() const = 0;
    virtual TColor Color() const = 0;
};

// The interface between the shared window classes and one backend (Qt, Windows, the browser).
// Everything that every backend shows alike lives on the shared side: the controls' state, the
// window design, the picture of the client area with its pixel rules, hit testing, the dispatch of
// events and the display frame (when the screen is brought up to date, and the updates that wait
// for it). A backend supplies only what differs: native controls (peers) that report user input
// and the commands given with the platform's shortcuts back to their shared control, showing a
// frame (with the picture's text at the device's resolution), drawing text into the picture, a
// clock, timers, the message pump, the error box and the ways patterns come in and go out.
// Exactly one backend is linked into a program, and it provides CreateBackend(). Every duty a
// backend has is a function below; it calls back into the shared layer only through the calls
// that these comments name.
//
// Every place, size and font height the shared side hands a backend is in design pixels, the
// pixels of a 96 dpi screen. A backend on a denser screen scales all of them by the screen's factor
// (the picture's pixels as blocks of whole device pixels, its text drawn again at the device's
// resolution; see FormPeer) and reports presses in design pixels, fractional where the screen puts
// a point between two of them.
//
// The backend suite (tests/backend) holds a backend to these duties, each a group of its cases
// (tests/backend/Duty.h), through a driver that delivers input and reads back the screen the
// platform's own way (tests/backend/BackendDriver.h). The backend's main header opens with the
// checklist of those duties; see docs/architecture.md, "A new backend".

// A native window: the form, or a control on it. Controls are made under their parent's peer.
class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetFont(const TFont& font) = 0;
};

// A native control placed on the form or in a group. Bounds are in the client coordinates of the
// parent's peer; the colour is the control's background.
class ChildPeer : public ControlPeer {
public:
    virtual void SetBounds(const TRect& bounds) = 0;
    virtual void SetColor(TColor colour) = 0;
};

// A control that shows a caption: a button, which reports the user's clicks with ButtonEvents::Click,
// or a group frame.
class CaptionedPeer : public ChildPeer {
public:
    virtual void SetCaption(const std::string& caption) = 0;
};

// An edit box reports the user's edits with EditEvents::TextEdited. The shared edit holds its texts
// back for the form's next display frame, so SetText comes with ShowFrame.
class EditPeer : public ChildPeer {
public:
    virtual void SetText(const std::string& text) = 0;
};

// A radio group reports the user's choice with RadioGroupEvents::ItemChosen.
class RadioGroupPeer : public CaptionedPeer {
public:
    virtual void SetItems(const std::vector<std::string>& items) = 0;
    virtual void SetItemIndex(int index) = 0;  // -1: none
};

// A track bar reports the user's moves with TrackBarEvents::PositionMoved.
class TrackBarPeer : public ChildPeer {
public:
    virtual void SetRange(int min, int max) = 0;
    virtual void SetPosition(int position) = 0;
    virtual void SetFrequency(int frequency) = 0;
};

// What only some backends show take a peer interface of their own; a peer that shows it
// implements it too, and the shared control hands the value only to such a peer.
// A name for screen readers, where the control's caption does not name it.
class AccessiblePeer {
public:
    virtual ~AccessiblePeer() = default;
    virtual void SetAccessibleName(const std::string& name) = 0;
};

// A track bar whose thumb takes the design's length rather than the look's own.
class ThumbLengthPeer {
public:
    virtual ~ThumbLengthPeer() = default;
    virtual void SetThumbLength(int length) = 0;
};

// A form peer that can give the keyboard focus to a graphic control (the world view), which has no
// native window. The stop has three roles: a place in the tab chain (after the last control, and
// Shift+Tab from the first control reaches it); the keys it keeps; and, for screen readers, a
// focusable object (a cell or a grid of cells where the platform's accessibility has them) whose
// focused item has the text and place of SetFocusItem. While it has the focus the peer reports the keys it keeps
// (FocusStopKeeps in platform/Keys.h) with FormEvents::FocusStopKeyDown, and every other key as it does
// while a button has the focus; the focus coming and going with FormEvents::FocusStopEntered and
// FormEvents::FocusStopLeft (also when the window loses or regains the focus). Screen readers find the
// stop as a grid (a table) of grid.Columns x grid.Rows items with the stop's name, and hear the
// grid's hint once as the focus enters it. The focused item is the grid's focused child: each new
// item (a move) is told with the platform's focus event for that child, and a new text for the
// same item (a toggle) as a change of that child, both at once while the stop has the focus, so
// that a screen reader speaks the item's text; asked for the focused object, it finds the item.
class FocusStopPeer {
public:
    virtual ~FocusStopPeer() = default;
    // bounds: the graphic control's place in the client area; name: what screen readers call it.
    virtual void SetFocusStop(const TRect& bounds, const std::string& name, const FocusGrid& grid) = 0;
    // The item of the stop that has the focus now, its bounds in the client area.
    virtual void SetFocusItem(const FocusItem& item) = 0;
};

// The top-level window. It shows the form's picture under its child controls. It reports the
// window showing with FormEvents::Shown, the user's wish to close it with FormEvents::CloseRequested (and
// closes only when that returns true) and mouse presses on the client area with FormEvents::MouseDown.
// It raises the commands of FormCommand.h with FormEvents::CommandRaised when the user gives them with
// the platform's own standard shortcuts (Qt's QKeySequence::Copy, Windows accelerators, the
// page's copy and paste events) and the focused control does not keep them: an edit box keeps
// its own Copy and Paste, while a button, a radio button or the track bar keeps none. A Paste
// carries the clipboard's text, which the peer reads as it raises it (FormEvents::CommandFailed when
// it cannot). A backend with no address of its own (the desktop) never raises CopyLink. It takes
// local files dropped on the window and reports their paths with FormEvents::FilesDropped.
// A peer whose window system repaints on its own as soon as anything changes may hold that back
// until the next ShowFrame; it then reports the held-back repaint with FormEvents::RepaintHeldBack.
// What it shows it reads from the form, with these calls only: FormEvents::ClientPicture(), the
// picture of the client area (drawable from FormEvents::Shown on), and FormEvents::Color(), the colour of
// any part of the window beyond the picture.
// On a screen with more or fewer than one device pixel per picture pixel, the picture's pixels
// are shown as blocks of whole device pixels, and its text again at the device's resolution: over
// the area it shows, for each line that ClientPicture().TextOver(area) lists, the peer fills the
// line's box with its background, draws its text in its font at the device's size from the line's
// corner, clipped to the box, and then shows the picture's pixels of the line's overdrawn boxes
// again. At one device pixel per picture pixel the picture is shown as it is, text and all.
class FormPeer : public ControlPeer {
public:
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetClientSize(int width, int height) = 0;
    // Memory for the picture's width x height pixels, rows top to bottom, that the peer can show
    // directly (a Windows DIB section, say), or null for the picture to keep its own. It stays
    // valid until the next call or until the peer goes.
    virtual Picture::Pixel* PictureMemory(int width, int height) = 0;
    virtual void Show() = 0;
    virtual void Close() = 0;
    virtual bool Showing() const = 0;
    // A display frame is due: the picture changed inside these boxes (there may be none), and the
    // edit boxes were just given their latest texts. Bring the window up to date with them, now
    // or when the message loop next paints. The form calls this at most once every
    // TForm::FrameMs, and at once whenever the message loop goes idle.
    virtual void ShowFrame(const std::vector<TRect>& boxes) = 0;
    // The keyboard focus moves through these controls in this order.
    virtual void SetTabChain(const std::vector<ControlPeer*>& chain) = 0;
    // The graphic controls (labels, pictures, paint boxes) as screen readers are to find them, in
    // the order they are painted on each windowed control, a later one lying above an earlier one.
    // The form hands them over when the window is first shown, again at once whenever one of them
    // changes, and an empty list before the controls' peers go. A backend without screen readers
    // keeps the default, which tells them nothing.
    virtual void DescribeGraphics([[maybe_unused]] const std::vector<GraphicDescription>& graphics) {}
    // A short message for screen readers (the counters after Step, a reset or Stop; the census
    // after a count), spoken politely without moving the focus (TForm::Announce). A backend
    // without screen readers keeps the default, which tells them nothing.
    virtual void Announce([[maybe_unused]] const std::string& text) {}
};

class TimerPeer {
public:
    virtual ~TimerPeer() = default;
    // Calls the handler given at creation once, no sooner than milliseconds from now (the shared
    // timer waits out any rest), replacing any earlier start.
    virtual void Start(int milliseconds) = 0;
    virtual void Stop() = 0;
};

class Backend {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~Backend() = default;

    virtual std::unique_ptr<FormPeer> CreateFormPeer(FormEvents& form) = 0;
    virtual std::unique_ptr<CaptionedPeer> CreateButtonPeer(ButtonEvents& button, ControlPeer& parent) = 0;
    virtual std::unique_ptr<EditPeer> CreateEditPeer(EditEvents& edit, ControlPeer& parent) = 0;
    virtual std::unique_ptr<CaptionedPeer> CreateGroupBoxPeer(ControlPeer& parent) = 0;
    virtual std::unique_ptr<RadioGroupPeer> CreateRadioGroupPeer(RadioGroupEvents& group, ControlPeer& parent) = 0;
    virtual std::unique_ptr<TrackBarPeer> CreateTrackBarPeer(TrackBarEvents& bar, ControlPeer& parent) = 0;
    virtual std::unique_ptr<TimerPeer> CreateTimerPeer(std::function<void()> fire) = 0;

    // Text in the picture: the size of a line, and drawing it in the font's colour with the
    // top-left corner of its line box at (x, y), changing only pixels inside clip and marking
    // them dirty in the picture. The text is not smoothed: every pixel is the font's colour or
    // left as it was, so that every drawing of the same text covers the same pixels. The font is TFont's Name at Height
    // design pixels; where the platform has no font of that name (the design's "MS Sans Serif" on Linux and in the
    // browser), a stand-in of like metrics: Liberation Sans.
    virtual TSize TextExtent(const TFont& font, const std::string& text) = 0;
    virtual void DrawText(Picture& picture, const TRect& clip, int x, int y, const TFont& font,
                          const std::string& text) = 0;

    // The time on a clock that never goes back; the timers and the display frame read it.
    virtual Clock::time_point Now() = 0;

    // The message pump. Run handles messages until Quit. ProcessMessages handles those waiting
    // now and returns. Post runs a task the next time messages are handled; a task posted while
    // posted tasks run waits for the time after (TaskQueue keeps that rule). ProcessMessages and
    // ShowError are called from inside the handlers the backend called, nested: the program's run
    // loop handles a click whose handler runs a loop of its own, hundreds of loops deep.
    virtual void Run() = 0;
    virtual void ProcessMessages() = 0;
    virtual void Quit() = 0;
    virtual void Post(std::function<void()> task) = 0;
    // Waits without handling messages, as the run loop's delay does.
    virtual void Wait(unsigned milliseconds) = 0;

    // The standard error box, modal, with the error icon.
    virtual void ShowError(const std::string& title, const std::string& message) = 0;

    // Patterns in and out. Texts and paths are UTF-8; a path names a file that the program reads
    // and writes with the standard library (a browser backend keeps it in its in-memory file
    // system). A backend that cannot do one of these yet keeps the default here, which does
    // nothing, so the command or drop concerned does nothing either. What a paste brings in comes
    // with its command (FormEvents::CommandRaised).
    // Puts the text on the clipboard in place of what it held, as text the other programs paste.
    virtual void SetClipboardText(const std::string&) {}
    // Puts on the clipboard a link that opens the program with this pattern text (the page's
    // address with the text in its fragment); a backend without an address keeps the default.
    virtual void SetClipboardLink(const std::string&) {}
    // The platform's open and save dialogs, modal over the main form, offering pattern files
    // (*.rle, *.cells) and all files: the path the user chose, or nothing when the user cancelled.
    // The save dialog proposes suggestedName and asks before replacing a file.
    virtual std::optional<std::string> OpenFileName() { return std::nullopt; }
    virtual std::optional<std::string> SaveFileName([[maybe_unused]] const std::string& suggestedName) {
        return std::nullopt;
    }
    // The file at a path that SaveFileName gave is written and complete. A backend whose saved
    // files must go on elsewhere (the browser's download) takes it from here.
    virtual void FileSaved([[maybe_unused]] const std::string& path) {}

    // The application's handler for the message loop going idle: it brings every form's screen up to date.
    void SetIdleHandler(std::function<void()> handler) { idle_ = std::move(handler); }

protected:
    // Every backend calls this each time a message loop of its own (Run's, or a modal box's) is
    // about to wait for messages, so that whatever was drawn shows before it waits.
    void GoingIdle() const {
        if (idle_) idle_();
    }

private:
    std::function<void()> idle_;
};

// Made by the backend linked into the program.
std::unique_ptr<Backend> CreateBackend();
