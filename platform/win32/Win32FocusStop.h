#pragma once

#include "platform/win32/WindowsApi.h"

#include <memory>
#include <string>

#include "platform/FocusGrid.h"
#include "platform/Graphics.h"
#include "platform/win32/Win32Control.h"

class ControlPeer;
class FormEvents;
class Win32GridAccessible;

struct GridAccessibleRelease {
    void operator()(Win32GridAccessible* accessible) const;
};

// The form's focus stop as a child window over the graphic control it stands for, last in the
// z-order and so in the dialog keys' tab order. Its window region is empty, so the form shows the
// picture under it, and it lets mouse presses through to the form. Screen readers find it as a
// table (Win32GridAccessible) whose focused cell is the item: every new item while the stop has
// the focus is EVENT_OBJECT_FOCUS with the cell's child id, the convention screen readers follow
// for grids, and a new text for the same cell (a toggle) is EVENT_OBJECT_NAMECHANGE for it. The
// cell the focus lands on as it enters has the grid's hint as its description.
class Win32FocusStop : public Win32Control {
public:
    Win32FocusStop(Win32Backend& backend, ControlPeer& form, Win32ControlHost& host, FormEvents& control,
                   const TRect& bounds, const std::string& name, const FocusGrid& grid);
    ~Win32FocusStop() override;

    Win32ControlHost& Form() override { return host_; }
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    // A key message for this window before it is dispatched; true when the stop took it.
    bool TakeKey(const MSG& message);
    void SetItem(const FocusItem& item);

    const std::string& Name() const { return name_; }
    const FocusGrid& Grid() const { return grid_; }
    const FocusItem& Item() const { return item_; }
    // The cell's child id in the table's object: row by row, from 1.
    long ChildOf(int column, int row) const { return static_cast<long>(row) * grid_.Columns + column + 1; }
    long ItemChild() const { return ChildOf(item_.Column, item_.Row); }
    // Where the item lies on the screen.
    RECT ItemScreenRect() const;
    // The cell that has the hint as its description, or 0.
    long HintedChild() const { return hintedChild_; }

private:
    void TellFocusedCell() const;

    Win32ControlHost& host_;
    FormEvents& form_;
    std::string name_;
    FocusGrid grid_;
    FocusItem item_;
    // While the focus arrives the program sets the item it lands on, which is told once it is set.
    bool entering_ = false;
    long hintedChild_ = 0;
    std::unique_ptr<Win32GridAccessible, GridAccessibleRelease> accessible_;
};
