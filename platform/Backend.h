#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Graphics.h"
#include "Picture.h"

class TButton;
class TEdit;
class TForm;
class TGroupBox;
class TRadioGroup;
class TTrackBar;

// The interface between the shared window classes and one backend (Qt, Windows, the browser).
// Everything that every backend shows alike lives on the shared side: the controls' state, the
// window design, the picture of the client area with its pixel rules, hit testing and the
// dispatch of events. A backend supplies only what differs: native controls (peers) that report
// user input back to their shared control, showing the picture's dirty boxes, drawing text into the
// picture, timers, the message pump and the error box. Exactly one backend is linked into a
// program, and it provides CreateBackend().

// A native control. Bounds are in the client coordinates of the parent's peer.
class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    virtual void SetBounds(const TRect& bounds) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetFont(const TFont& font) = 0;
    virtual void SetColor(TColor colour) = 0;
    virtual void SetAccessibleName(const std::string& name) = 0;
};

// An edit box reports the user's edits with TEdit::TextEdited.
class EditPeer : public ControlPeer {
public:
    virtual void SetText(const std::string& text) = 0;
};

// A radio group reports the user's choice with TRadioGroup::ItemChosen.
class RadioGroupPeer : public ControlPeer {
public:
    virtual void SetItems(const std::vector<std::string>& items) = 0;
    virtual void SetItemIndex(int index) = 0;  // -1: none
};

// A track bar reports the user's moves with TTrackBar::PositionMoved.
class TrackBarPeer : public ControlPeer {
public:
    virtual void SetRange(int min, int max) = 0;
    virtual void SetPosition(int position) = 0;
    virtual void SetFrequency(int frequency) = 0;
    virtual void SetThumbLength(int length) = 0;
};

// The top-level window. It shows the form's picture under its child controls and reports
// showing, closing and mouse presses with TForm::Shown, TForm::CloseRequested and TForm::MouseDown.
class FormPeer : public ControlPeer {
public:
    virtual void SetClientSize(int width, int height) = 0;
    // Memory for the picture's width x height pixels, rows top to bottom, that the peer can show
    // directly (a Windows DIB section, say), or null for the picture to keep its own. It stays
    // valid until the next call or until the peer goes.
    virtual Picture::Pixel* PictureMemory(int width, int height) = 0;
    virtual void Show() = 0;
    virtual void Close() = 0;
    virtual bool Showing() const = 0;
    // The picture changed inside these boxes: show them on the screen soon.
    virtual void InvalidatePicture(const std::vector<TRect>& boxes) = 0;
    // Child controls' own changes (edit texts) wait for a display frame; show them now, or when
    // a frame is due.
    virtual void ShowPendingChanges(bool now) = 0;
    // The keyboard focus moves through these controls in this order.
    virtual void SetTabChain(const std::vector<ControlPeer*>& chain) = 0;
};

class TimerPeer {
public:
    virtual ~TimerPeer() = default;
    // Fires the timer's handler once, no sooner than milliseconds from now, replacing any earlier start.
    virtual void Start(int milliseconds) = 0;
    virtual void Stop() = 0;
};

class Backend {
public:
    virtual ~Backend() = default;

    virtual std::unique_ptr<FormPeer> CreateFormPeer(TForm& form) = 0;
    virtual std::unique_ptr<ControlPeer> CreateButtonPeer(TButton& button, ControlPeer& parent) = 0;
    virtual std::unique_ptr<EditPeer> CreateEditPeer(TEdit& edit, ControlPeer& parent) = 0;
    virtual std::unique_ptr<ControlPeer> CreateGroupBoxPeer(TGroupBox& group, ControlPeer& parent) = 0;
    virtual std::unique_ptr<RadioGroupPeer> CreateRadioGroupPeer(TRadioGroup& group, ControlPeer& parent) = 0;
    virtual std::unique_ptr<TrackBarPeer> CreateTrackBarPeer(TTrackBar& bar, ControlPeer& parent) = 0;
    virtual std::unique_ptr<TimerPeer> CreateTimerPeer(std::function<void()> fire) = 0;

    // Text in the picture: the size of a line, and drawing it in the font's colour with the
    // top-left corner of its line box at (x, y), changing only pixels inside clip.
    virtual TSize TextExtent(const TFont& font, const std::string& text) = 0;
    virtual void DrawText(Picture& picture, const TRect& clip, int x, int y, const TFont& font,
                          const std::string& text) = 0;

    // The message pump: Run handles messages until Quit; ProcessMessages handles those waiting
    // now and returns; Post runs a task the next time messages are handled.
    virtual void Run() = 0;
    virtual void ProcessMessages() = 0;
    virtual void Quit() = 0;
    virtual void Post(std::function<void()> task) = 0;
    // Waits without handling messages, as the run loop's delay does.
    virtual void Sleep(unsigned milliseconds) = 0;

    // The standard error box, modal, with the error icon.
    virtual void ShowError(const std::string& title, const std::string& message) = 0;
};

// Made by the backend linked into the program.
std::unique_ptr<Backend> CreateBackend();
