#pragma once

#include "platform/win32/Win32StandardAccessible.h"

class Win32FocusStop;

// What screen readers see of the form's focus stop (Active Accessibility): a table named as the
// stop, with a simple element for every cell, row by row (child id row * columns + column + 1).
// The focused item is the focused cell, named by its text; the program tells the backend no other
// cell's state, so the others are named by their place only. The stop detaches it when it goes.
class Win32GridAccessible final : public Win32StandardAccessible {
public:
    // With one reference for the caller, or null when the system has no object for the window.
    static Win32GridAccessible* Create(Win32FocusStop& stop);
    void Detach() { stop_ = nullptr; }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

private:
    Win32GridAccessible(Win32FocusStop& stop, IAccessible* standard);
    ~Win32GridAccessible() override = default;

    // The cell a child id names (0 .. cells - 1), or -1 for the table itself or no cell.
    long Cell(const VARIANT& child) const;
    long Cells() const;
    // The focused cell, or -1 while the stop lacks the focus.
    long FocusedCell() const;
    RECT CellRect(long cell) const;

    Win32FocusStop* stop_;
};
