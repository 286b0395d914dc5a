#pragma once

#include "platform/win32/WindowsApi.h"

#include <memory>
#include <string>

#include "platform/Graphics.h"
#include "platform/win32/GdiObject.h"
#include "platform/win32/Win32ControlHost.h"

class ControlPeer;
class Win32Accessible;
class Win32Backend;

struct AccessibleRelease {
    void operator()(Win32Accessible* accessible) const;
};

// What every native window of this backend has: its handle, the control's font and colour, and
// its part in the messages a parent receives about its children (notifications and colours),
// which Windows sends to the parent and which are routed back here to the child's own peer.
class Win32Control {
public:
    Win32Control(Win32Backend& backend, HWND handle);
    virtual ~Win32Control();
    Win32Control(const Win32Control&) = delete;
    Win32Control& operator=(const Win32Control&) = delete;

    HWND Handle() const { return handle_; }
    Win32Backend& Backend() const { return backend_; }
    // The form whose picture lies under this window.
    virtual Win32ControlHost& Form() = 0;
    // The peer of one of this backend's windows, or null.
    static Win32Control* Of(HWND window);

    // A message for this window; true when handled, with its result.
    virtual bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    // What screen readers call this window; empty: its caption, as Windows has it.
    const std::string& AccessibleName() const { return accessibleName_; }
    // Whether this window, focused, keeps the keys of copy and paste for itself.
    virtual bool KeepsClipboardKeys() const { return false; }

protected:
    // A child window of the parent's peer, created visible.
    static HWND CreateChild(Win32Backend& backend, ControlPeer& parent, const wchar_t* windowClass, DWORD style,
                            DWORD extendedStyle = 0);
    static Win32ControlHost& FormOf(ControlPeer& parent);
    // Lets HandleMessage see this standard control's own messages before its window class does.
    void Subclass();
    // Draws a standard control the classic way, which takes the colours of WM_CTLCOLOR*: visual
    // styles draw the captions of frames and radio buttons in the style's colour instead.
    static void DrawClassic(HWND window);

    // A frame that shows the picture through paints the part of the form's picture under it,
    // then its own drawing over that, and erases nothing.
    bool PaintOverPicture(UINT message, LRESULT& result);

    void Place(const TRect& bounds);
    void SetText(const std::string& text);
    void ApplyFont(const TFont& font);
    void ApplyColour(TColor colour);
    // A name that screen readers take in place of the caption; the window answers them itself.
    void ApplyAccessibleName(const std::string& name);
    const TFont& FontOf() const { return font_; }
    TColor Colour() const { return colour_; }
    HBRUSH Brush() const { return brush_.get(); }

    // The user acted on this control (WM_COMMAND, WM_HSCROLL sent to its parent).
    virtual void Notified(UINT, WPARAM) {}
    // The colours to draw this control with (WM_CTLCOLOR* sent to its parent), or null for the defaults.
    virtual HBRUSH Colours(UINT, HDC) { return nullptr; }

private:
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR data);
    // The window's object for screen readers (WM_GETOBJECT), when it has more to say than Windows.
    bool AnswerScreenReader(WPARAM wParam, LPARAM lParam, LRESULT& result);

    Win32Backend& backend_;
    HWND handle_;
    bool subclassed_ = false;
    TFont font_;
    TColor colour_ = clGray;
    GdiObject<HBRUSH> brush_;
    std::string accessibleName_;
    std::unique_ptr<Win32Accessible, AccessibleRelease> accessible_;
};
