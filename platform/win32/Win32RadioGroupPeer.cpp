/*
 * Builds a native group frame with one radio button per item and reports the user's pick to the
 * RadioGroupEvents it was given. A button's place in buttons_ is its item index throughout.
 * SetBounds, SetFont and SetItems each end in Arrange, which works out the rows again from the
 * stored bounds and the current font. The buttons notify the frame as their parent, and
 * HandleMessage tells them apart by window handle.
 */
#include "platform/win32/Win32RadioGroupPeer.h"

#include <algorithm>

#include "platform/Backend.h"
#include "platform/win32/Utf16.h"
#include "platform/win32/Win32Backend.h"

// WS_EX_CONTROLPARENT lets the system's dialog navigation reach the buttons inside the frame, and
// WS_CLIPCHILDREN keeps the frame's own painting off them.
Win32RadioGroupPeer::Win32RadioGroupPeer(Win32Backend& backend, RadioGroupEvents& group, ControlPeer& parent)
    : Win32ControlPeer(backend, parent, L"BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT), group_(group) {
    Subclass();
    DrawClassic(Handle());
}

void Win32RadioGroupPeer::SetBounds(const TRect& bounds) {
    bounds_ = bounds;
    Place(bounds);
    Arrange();
}

void Win32RadioGroupPeer::SetFont(const TFont& font) {
    ApplyFont(font);
    for (const HWND button : buttons_)
        SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(Backend().Font(font, true)), TRUE);
    Arrange();
}

// The new buttons start unchecked, so a choice must be set again with SetItemIndex; they have no
// size until Arrange places them.
void Win32RadioGroupPeer::SetItems(const std::vector<std::string>& items) {
    for (const HWND button : buttons_) DestroyWindow(button);
    buttons_.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The first button starts the group that the arrow keys move through and takes the Tab stop.
        const DWORD style = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP | WS_TABSTOP : 0);
        const HWND button = CreateWindowExW(0, L"BUTTON", Utf16(items[i]).c_str(), style, 0, 0, 0, 0, Handle(), nullptr,
                                            Backend().Instance(), nullptr);
        DrawClassic(button);
        SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(Backend().Font(FontOf(), true)), FALSE);
        buttons_.push_back(button);
    }
    Arrange();
}

// An index that matches no button, such as -1, leaves none checked. BM_SETCHECK sends no
// BN_CLICKED, so a choice set here does not return through ItemChosen.
void Win32RadioGroupPeer::SetItemIndex(int index) {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        SendMessageW(buttons_[i], BM_SETCHECK, static_cast<int>(i) == index ? BST_CHECKED : BST_UNCHECKED, 0);
}

int Win32RadioGroupPeer::IndexOf(HWND button) const {
    const auto found = std::find(buttons_.begin(), buttons_.end(), button);
    return found == buttons_.end() ? -1 : static_cast<int>(found - buttons_.begin());
}

bool Win32RadioGroupPeer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (PaintOverPicture(message, result)) return true;
    // In both messages handled below, lParam is the handle of the button concerned.
    const int index = IndexOf(reinterpret_cast<HWND>(lParam));
    if (index < 0) return Win32Control::HandleMessage(message, wParam, lParam, result);
    if (message == WM_COMMAND) {
        if (HIWORD(wParam) == BN_CLICKED && SendMessageW(buttons_[index], BM_GETCHECK, 0, 0) == BST_CHECKED)
            group_.ItemChosen(index);
        result = 0;
        return true;
    }
    if (message == WM_CTLCOLORSTATIC) {
        // The items: the group's font colour on the group's colour.
        result = reinterpret_cast<LRESULT>(Colours(message, reinterpret_cast<HDC>(wParam)));
        return true;
    }
    return false;
}

HBRUSH Win32RadioGroupPeer::Colours(UINT message, HDC dc) {
    if (message != WM_CTLCOLORSTATIC) return nullptr;
    SetTextColor(dc, FontOf().Color);
    SetBkColor(dc, Colour());
    return Brush();
}

void Win32RadioGroupPeer::Arrange() {
    if (buttons_.empty()) return;
    // The same rows as on the other backends, in design pixels: below the caption, evenly spaced.
    const int rows = static_cast<int>(buttons_.size());
    const int captionHeight = Backend().TextExtent(FontOf(), "X").Height;
    // With a height of 105, a caption of 13 and four items, space is 87, each row 21 high and top
    // 15: half of the 3 pixels left over, rounded down, goes above the first row.
    const int space = bounds_.Height() - captionHeight - 5;
    const int rowHeight = std::max(space / rows, 1);
    const int top = captionHeight + 1 + (space % rows) / 2;
    const int width = std::max(bounds_.Width() - 16, 1);
    for (int row = 0; row < rows; ++row) {
        const int y = top + row * rowHeight;
        const int left = Backend().ToScreen(8);
        const int screenTop = Backend().ToScreen(y);
        // Sizes are differences of converted edges, so a row's bottom and the next row's top come
        // from the same design pixel and rounding opens no gap between them.
        MoveWindow(buttons_[static_cast<std::size_t>(row)], left, screenTop, Backend().ToScreen(8 + width) - left,
                   Backend().ToScreen(y + rowHeight) - screenTop, TRUE);
    }
}
