#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Classes.h"
#include "platform/FormCommand.h"
#include "platform/Graphics.h"
#include "tests/backend/Duty.h"

class TButton;
class TEdit;
class TRadioGroup;
class TTestForm;
class TTrackBar;
class TWinControl;

// The keys that move a track bar's thumb.
enum class BarKey { LineLeft, LineRight, PageUp, PageDown, Home, End };

// What the backend suite asks of one backend: the user's input delivered the platform's own way
// (window messages, Qt events, the page's DOM events), and what the platform shows read back from
// its native controls. Each backend's test program makes one for the test window with
// MakeBackendDriver. Every delivery handles what it queued before it returns.
class BackendDriver {
public:
    struct ShownError {
        std::string Title;
        std::string Message;
        bool ErrorIcon = false;
    };

    virtual ~BackendDriver() = default;

    // How this driver stands to each duty; the backend's checklist says the same.
    virtual DutyStatus Status(Duty duty) const = 0;

    // A press at a point of the client area, fractional where a scaled screen puts it between pixels.
    virtual void Press(double x, double y, TMouseButton button) = 0;
    // Whether the window under test lies on a screen whose pixels put presses between design pixels.
    virtual bool PressesBetweenPixels() const { return true; }
    virtual void Click(TButton& button) = 0;
    // A click that waits in the platform's queue until messages are next handled.
    virtual void QueueClick(TButton& button) = 0;
    // Types text at the end of the edit box's text.
    virtual void Type(TEdit& edit, const std::string& text) = 0;
    virtual void Choose(TRadioGroup& group, int index) = 0;
    virtual void PressKey(TTrackBar& bar, BarKey key) = 0;
    virtual void Focus(TWinControl& control) = 0;
    virtual void PressTab() = 0;
    virtual void PressShiftTab() = 0;
    // Gives the focus to the form's focus stop (FocusStopPeer).
    virtual void FocusStop() = 0;
    // A key (a Windows virtual-key code, as platform/Keys.h names them) on whatever has the focus,
    // with Ctrl held or not, as the keyboard gives it.
    virtual void PressFocusedKey(int key, bool ctrl) = 0;
    // Asks to close the window, as its close button does.
    virtual void RequestClose() = 0;
    // Drops files of these names, in the driver's DropFolder, on the window.
    virtual void DropFiles(const std::vector<std::string>& names) = 0;
    // The folder the dropped files lie in, as the platform writes the start of their paths
    // (its separator last).
    virtual std::string DropFolder() const = 0;
    // Whether the backend takes only the first file of a drop (a known gap of its checklist).
    virtual bool TakesOneFileADrop() const { return false; }
    // Drags text that is no file onto the window; whether the window took it.
    virtual bool DropText(const std::string& text) = 0;
    // Answers the next file dialog as the user would: chooses the path, or cancels for nothing.
    virtual void AnswerNextDialog(const std::optional<std::string>& path) = 0;
    // Gives the command with the platform's own standard shortcut (CopyLink: Ctrl+Shift+C) on the
    // control, or on the window itself for none.
    virtual void GiveCommand(TWinControl* control, FormCommand command) = 0;
    // Puts text on the clipboard as another program does, or empties it for nothing; a backend
    // whose paste's text comes with the paste event hands it the next one.
    virtual void OthersCopy(const std::optional<std::string>& text) = 0;
    // What another program pastes from the clipboard: its text, or nothing.
    virtual std::optional<std::string> OthersPaste() = 0;
    // Runs show, which shows an error box and waits for it, and closes the box as the user does.
    virtual ShownError AnswerErrorBox(const std::function<void()>& show) = 0;

    // What the native controls show.
    virtual bool HasFocus(const TWinControl& control) = 0;
    virtual bool StopHasFocus() = 0;
    virtual std::string ShownText(const TEdit& edit) = 0;
    virtual int ShownItem(const TRadioGroup& group) = 0;  // -1: none checked
    virtual int ShownPosition(const TTrackBar& bar) = 0;
    // The thumb's extent across the track, in design pixels, as the native bar draws it; nothing
    // where the platform's look keeps a thumb of its own.
    virtual std::optional<int> ShownThumbLength(const TTrackBar&) { return std::nullopt; }
    virtual TColor ShownPixel(int x, int y) = 0;  // in the client area
    // A graphic control as a screen reader finds it by its name: text or a picture, and its place
    // in the form's client area; nothing when it finds none, or none shown.
    struct ReadGraphic {
        bool IsText = false;
        TRect Bounds;
    };
    virtual std::optional<ReadGraphic> FindGraphic(const std::string& name) = 0;
    // The focus stop's focused item as the platform's accessibility interface last told a screen
    // reader of it: its name and its place in the client area; nothing when it told none.
    struct ReadItem {
        std::string Name;
        TRect Bounds;
    };
    virtual std::optional<ReadItem> FocusItem() = 0;
    // The focus stop as a screen reader finds it: a grid with its name and size, and its focused
    // cell, with its name and place in the grid; nothing when it finds no grid. A driver that
    // cannot read it says FocusGrid is not driven and keeps this default.
    struct ReadGrid {
        std::string Name;
        int Columns = 0;
        int Rows = 0;
        std::string CellName;
        int CellColumn = -1;
        int CellRow = -1;
    };
    virtual std::optional<ReadGrid> FocusGrid() { return std::nullopt; }
    // What screen readers were told with FormPeer::Announce since the driver was made, oldest first;
    // a driver that cannot hear it says Announcements is not driven and keeps this default.
    virtual std::vector<std::string> Announcements() { return {}; }
    // The name a screen reader reads for the control.
    virtual std::string AccessibleName(const TWinControl& control) = 0;
    // The name of the file the platform offered the user last, for a backend that takes saved
    // files on (FileSaved), or nothing.
    virtual std::optional<std::string> LastOffered() { return std::nullopt; }

    // Between two looks at a condition the suite waits for.
    virtual void Pause() {}
};

std::unique_ptr<BackendDriver> MakeBackendDriver(TTestForm& form);
