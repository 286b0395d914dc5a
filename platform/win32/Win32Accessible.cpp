/*
 * Answers accessibility calls for a window by adding the graphic controls drawn on it to what the
 * system's standard object reports. The graphics have no window of their own, so they become
 * simple children whose ids follow those of the window's own children. Most methods first ask
 * Graphic whether the id is one of these, answer from its description if so, and otherwise forward
 * to Standard(). The descriptions are fetched anew for each call, so an id holds only while the
 * children and graphics keep their number and order.
 */
#include "platform/win32/Win32Accessible.h"

#include "platform/GraphicDescription.h"
#include "platform/win32/Utf16.h"
#include "platform/win32/Win32Backend.h"
#include "platform/win32/Win32Control.h"

namespace {

long RoleOf(GraphicRole role) {
    switch (role) {
        case GraphicRole::Text: return ROLE_SYSTEM_STATICTEXT;
        case GraphicRole::Picture:
        case GraphicRole::Canvas: return ROLE_SYSTEM_GRAPHIC;
    }
    return ROLE_SYSTEM_CLIENT;
}

}  // namespace

// Null when the window has no standard object, since the methods forward to Standard() without a
// check.
Win32Accessible* Win32Accessible::Create(Win32Control& window) {
    IAccessible* standard = StandardFor(window.Handle());
    return standard != nullptr ? new Win32Accessible(window, standard) : nullptr;
}

Win32Accessible::Win32Accessible(Win32Control& window, IAccessible* standard)
    : Win32StandardAccessible(standard), window_(&window) {}

// A failed count is taken as 0, and the graphics' ids then start at 1. Graphic, get_accChildCount
// and accHitTest all number from this value, so they must keep using the same one.
long Win32Accessible::WindowChildren() const {
    long count = 0;
    return SUCCEEDED(Standard().get_accChildCount(&count)) ? count : 0;
}

std::vector<const GraphicDescription*> Win32Accessible::Graphics() const {
    // With window_ null there are no graphics, and calls fall through to the standard object.
    if (window_ == nullptr) return {};
    return window_->Form().GraphicsOn(*window_);
}

// Turns a child id, which counts from 1, into an index in Graphics(). With 2 window children and 3
// graphics the graphics are ids 3 to 5: id 4 gives index 1, while id 2 gives -1 and so null, which
// leaves it to the standard object.
const GraphicDescription* Win32Accessible::Graphic(const VARIANT& child) const {
    // lVal holds an id only when the type is VT_I4.
    if (window_ == nullptr || child.vt != VT_I4 || child.lVal == CHILDID_SELF) return nullptr;
    const std::vector<const GraphicDescription*> graphics = Graphics();
    const long index = child.lVal - WindowChildren() - 1;
    if (index < 0 || index >= static_cast<long>(graphics.size())) return nullptr;
    return graphics[static_cast<std::size_t>(index)];
}

// Needs window_ set, which holds for a graphic that came from Graphics(). The bounds are scaled to
// device pixels of the top-level window's client area, then moved to screen coordinates. Edges are
// scaled rather than sizes, so controls that share an edge still meet after rounding.
RECT Win32Accessible::ScreenRect(const GraphicDescription& graphic) const {
    const TRect bounds = graphic.Bounds;
    const Win32Backend& backend = window_->Backend();
    RECT rect{backend.ToScreen(bounds.Left), backend.ToScreen(bounds.Top), backend.ToScreen(bounds.Right),
              backend.ToScreen(bounds.Bottom)};
    // The two points are the rectangle's top left and bottom right corners.
    MapWindowPoints(GetAncestor(window_->Handle(), GA_ROOT), nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

HRESULT Win32Accessible::get_accParent(IDispatch** parent) { return Standard().get_accParent(parent); }

HRESULT Win32Accessible::get_accChildCount(long* count) {
    *count = WindowChildren() + static_cast<long>(Graphics().size());
    return S_OK;
}

HRESULT Win32Accessible::get_accChild(VARIANT child, IDispatch** object) {
    if (Graphic(child) == nullptr) return Standard().get_accChild(child, object);
    // A graphic control is a simple element: this object answers for it by its child id.
    *object = nullptr;
    return S_FALSE;
}

HRESULT Win32Accessible::get_accName(VARIANT child, BSTR* name) {
    // A graphic's own name comes first, then a name given to the window itself, and the standard
    // object's answer only when neither applies.
    if (const GraphicDescription* graphic = Graphic(child)) return Text(graphic->Name, name);
    if (window_ != nullptr && child.vt == VT_I4 && child.lVal == CHILDID_SELF && !window_->AccessibleName().empty())
        return Text(window_->AccessibleName(), name);
    return Standard().get_accName(child, name);
}

HRESULT Win32Accessible::get_accValue(VARIANT child, BSTR* value) {
    // The output is cleared before S_FALSE, the answer for "no such value", so the caller does not
    // read an unset pointer. The methods below do the same.
    if (Graphic(child) != nullptr) return *value = nullptr, S_FALSE;
    return Standard().get_accValue(child, value);
}

HRESULT Win32Accessible::get_accDescription(VARIANT child, BSTR* description) {
    if (Graphic(child) != nullptr) return *description = nullptr, S_FALSE;
    return Standard().get_accDescription(child, description);
}

HRESULT Win32Accessible::get_accRole(VARIANT child, VARIANT* role) {
    if (const GraphicDescription* graphic = Graphic(child)) return *role = Long(RoleOf(graphic->Role)), S_OK;
    return Standard().get_accRole(child, role);
}

HRESULT Win32Accessible::get_accState(VARIANT child, VARIANT* state) {
    const GraphicDescription* graphic = Graphic(child);
    if (graphic == nullptr) return Standard().get_accState(child, state);
    // A graphic counts as shown only while the window it lies on is visible too. A hidden one
    // keeps its id and place and is only marked invisible, so the ids after it do not shift.
    const bool shown = graphic->Visible && IsWindowVisible(window_->Handle()) != FALSE;
    *state = Long(STATE_SYSTEM_READONLY | (shown ? 0 : STATE_SYSTEM_INVISIBLE));
    return S_OK;
}

HRESULT Win32Accessible::get_accHelp(VARIANT child, BSTR* help) {
    if (Graphic(child) != nullptr) return *help = nullptr, S_FALSE;
    return Standard().get_accHelp(child, help);
}

HRESULT Win32Accessible::get_accHelpTopic(BSTR* file, VARIANT child, long* topic) {
    if (Graphic(child) != nullptr) return *file = nullptr, *topic = 0, S_FALSE;
    return Standard().get_accHelpTopic(file, child, topic);
}

HRESULT Win32Accessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    if (Graphic(child) != nullptr) return *shortcut = nullptr, S_FALSE;
    return Standard().get_accKeyboardShortcut(child, shortcut);
}

HRESULT Win32Accessible::get_accFocus(VARIANT* focus) { return Standard().get_accFocus(focus); }

HRESULT Win32Accessible::get_accSelection(VARIANT* selection) { return Standard().get_accSelection(selection); }

HRESULT Win32Accessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    if (Graphic(child) != nullptr) return *action = nullptr, S_FALSE;
    return Standard().get_accDefaultAction(child, action);
}

HRESULT Win32Accessible::accSelect(long flags, VARIANT child) {
    if (Graphic(child) != nullptr) return S_FALSE;
    return Standard().accSelect(flags, child);
}

HRESULT Win32Accessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
    const GraphicDescription* graphic = Graphic(child);
    // The caller wants a corner and a size, while ScreenRect gives edges.
    if (graphic == nullptr) return Standard().accLocation(left, top, width, height, child);
    const RECT rect = ScreenRect(*graphic);
    *left = rect.left;
    *top = rect.top;
    *width = rect.right - rect.left;
    *height = rect.bottom - rect.top;
    return S_OK;
}

HRESULT Win32Accessible::accNavigate(long direction, VARIANT start, VARIANT* end) {
    if (Graphic(start) != nullptr) return end->vt = VT_EMPTY, S_FALSE;
    return Standard().accNavigate(direction, start, end);
}

HRESULT Win32Accessible::accHitTest(long x, long y, VARIANT* child) {
    // The standard object goes first, so a child window under the point wins over a graphic.
    const HRESULT found = Standard().accHitTest(x, y, child);
    // Over the window itself rather than a child window: perhaps over a graphic control, the
    // later ones lying above the earlier.
    if (found != S_OK || child->vt != VT_I4 || child->lVal != CHILDID_SELF) return found;
    const std::vector<const GraphicDescription*> graphics = Graphics();
    // The reverse of the sum in Graphic: with 2 window children, index 2 becomes id 5.
    const long first = WindowChildren() + 1;
    for (long i = static_cast<long>(graphics.size()) - 1; i >= 0; --i) {
        const GraphicDescription& graphic = *graphics[static_cast<std::size_t>(i)];
        const RECT rect = ScreenRect(graphic);
        // Hidden graphics are passed over, so one beneath them can be found. PtInRect leaves out
        // the right and bottom edges, so a point on a shared edge belongs to one control only.
        if (graphic.Visible && PtInRect(&rect, POINT{x, y})) return *child = Long(first + i), S_OK;
    }
    // No graphic is under the point, so the window itself stays the answer.
    return found;
}

HRESULT Win32Accessible::accDoDefaultAction(VARIANT child) {
    // Agrees with get_accDefaultAction, which names no action for a graphic.
    if (Graphic(child) != nullptr) return DISP_E_MEMBERNOTFOUND;
    return Standard().accDoDefaultAction(child);
}

// Refused for the window as well as the graphics, as names come from the program.
HRESULT Win32Accessible::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }

HRESULT Win32Accessible::put_accValue(VARIANT child, BSTR value) {
    // Agrees with the read-only state that get_accState reports for a graphic.
    if (Graphic(child) != nullptr) return E_NOTIMPL;
    return Standard().put_accValue(child, value);
}
