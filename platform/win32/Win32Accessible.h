#pragma once

#include "platform/win32/Win32StandardAccessible.h"

#include <vector>

struct GraphicDescription;
class Win32Control;

// What screen readers see of one of the backend's windows (Active Accessibility): the system's own
// object for the window, with the design's name in place of the caption where one is given, and
// the graphic controls the window paints (pictures and labels, which have no window) as named
// children after the system's. The window's peer detaches it when it goes; a reader that still
// holds it then sees only the system's object.
class Win32Accessible final : public Win32StandardAccessible {
public:
    // With one reference for the caller, or null when the system has no object for the window.
    static Win32Accessible* Create(Win32Control& window);
    void Detach() { window_ = nullptr; }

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
    Win32Accessible(Win32Control& window, IAccessible* standard);
    ~Win32Accessible() override = default;

    // The graphic controls on the window, as its form describes them (none once detached).
    std::vector<const GraphicDescription*> Graphics() const;
    // The graphic control a child id names, or null for the window itself and its child windows.
    const GraphicDescription* Graphic(const VARIANT& child) const;
    long WindowChildren() const;
    RECT ScreenRect(const GraphicDescription& graphic) const;

    Win32Control* window_;
};
