/*
 * Plays the mouse by sending window messages straight to a control's window handle, and reads
 * colours back from the form's window. SendMessageW returns after the window procedure has handled
 * the message, so a handler has run by the time a click returns. Points come in design pixels and
 * go through ToScreen before they are packed into a message.
 */
#include "platform/win32/WindowsApi.h"

#include <string>

#include "platform/Picture.h"
#include "platform/TApplication.h"
#include "platform/TButton.h"
#include "platform/TForm.h"
#include "platform/TRadioGroup.h"
#include "platform/win32/Utf16.h"
#include "platform/win32/Win32Backend.h"
#include "platform/win32/Win32Control.h"
#include "tests/ui/UserInput.h"
#include "tests/win32/WindowReading.h"

// The tests send the messages a mouse would, to the control's own window, and read the screen
// back from the window. They run at 96 dots per inch, where a design pixel is a screen pixel.
namespace {

// The reference cast throws std::bad_cast if the peer is not a Win32 control.
HWND HandleOf(const TWinControl& control) { return dynamic_cast<Win32Control&>(*control.Peer()).Handle(); }

int ToScreen(int designPixels) {
    return dynamic_cast<Win32Backend&>(Application->PlatformBackend()).ToScreen(designPixels);
}

void ClickWindow(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    // A client rectangle starts at (0, 0), so half of right and bottom is its centre: an 80 by 25
    // button is pressed at (40, 12).
    const LPARAM centre = MAKELPARAM(client.right / 2, client.bottom / 2);
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, centre);
    SendMessageW(window, WM_LBUTTONUP, 0, centre);
}

}  // namespace

namespace UserInput {

void Prepare() {}

void Click(TButton& button) { ClickWindow(HandleOf(button)); }

void ChooseItem(TRadioGroup& group, int item) {
    // The item's own child window is looked up by its caption, and at() throws for an index
    // outside the list.
    ClickWindow(ChildWithText(HandleOf(group), Utf16(group.Items().at(static_cast<std::size_t>(item)))));
}

void Mouse(TForm& form, MouseAction action, TPoint at, TMouseButton button) {
    // These four tables are indexed by the button's value, so they must share the order left,
    // right, middle.
    static constexpr UINT down[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
    static constexpr UINT up[] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
    static constexpr UINT twice[] = {WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK};
    static constexpr WPARAM held[] = {MK_LBUTTON, MK_RBUTTON, MK_MBUTTON};
    const LPARAM position = MAKELPARAM(ToScreen(at.X), ToScreen(at.Y));
    const HWND window = HandleOf(form);
    switch (action) {
        case MouseAction::Press: SendMessageW(window, down[button], held[button], position); break;
        case MouseAction::Release: SendMessageW(window, up[button], 0, position); break;
        case MouseAction::DoubleClick: SendMessageW(window, twice[button], held[button], position); break;
        case MouseAction::Move: SendMessageW(window, WM_MOUSEMOVE, 0, position); break;
    }
}

std::vector<TColor> Shown(TForm& form, const TRect& area) {
    // Changes still pending are shown first, or the pixels read would lack them.
    Application->ShowPendingChanges(true);
    std::vector<TColor> colours;
    for (const Picture::Pixel pixel : ShownPixels(HandleOf(form), area)) colours.push_back(Picture::ToColor(pixel));
    return colours;
}

}  // namespace UserInput
