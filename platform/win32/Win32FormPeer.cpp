/*
 * Runs a form's top-level window: messages come in through WindowProc, and mouse presses, drops,
 * closing and commands go out to the form's events. The form draws into the bitmap that
 * PictureMemory hands out, ShowFrame marks boxes of it for repainting, and painting copies it to
 * the screen, stretched and with its text drawn again when the screen is scaled. Sizes and boxes
 * from the form are in design pixels, window coordinates in screen pixels. Keys pass through
 * TakeKey before dispatch, and a command found there waits in translated_ until its message has
 * returned.
 */
#include "platform/win32/Win32FormPeer.h"

#include "platform/win32/WindowsApi.h"

#include <shellapi.h>
#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "platform/Backend.h"
#include "platform/Exception.h"
#include "platform/win32/PictureSection.h"
#include "platform/win32/Utf16.h"
#include "platform/win32/Win32Backend.h"

namespace {

// WS_CLIPCHILDREN keeps the form's painting off its child windows, and WS_EX_CONTROLPARENT lets
// the dialog keys move among them.
HWND CreateFormWindow(Win32Backend& backend) {
    // The platform's usual window, sizeable; the controls keep their design places whatever its size.
    constexpr DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    return CreateWindowExW(WS_EX_CONTROLPARENT, backend.FormClassName(), L"", style, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, backend.Instance(), nullptr);
}

}  // namespace

Win32FormPeer::Win32FormPeer(Win32Backend& backend, FormEvents& form)
    : Win32Control(backend, CreateFormWindow(backend)), form_(form) {
    backend.AddForm(*this);
    // Without this the window gets no WM_DROPFILES.
    DragAcceptFiles(Handle(), TRUE);
}

Win32FormPeer::~Win32FormPeer() { Backend().RemoveForm(*this); }

LRESULT CALLBACK Win32FormPeer::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // False from the peer asks for the default handling, which also serves messages that come
    // while no peer is tied to the window. The focus stop's window has the same class, so its
    // messages pass here too.
    if (Win32Control* peer = Of(window); peer != nullptr && peer->HandleMessage(message, wParam, lParam, result))
        return result;
    return DefWindowProcW(window, message, wParam, lParam);
}

bool Win32FormPeer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC dc = BeginPaint(Handle(), &paint);
            PaintPicture(dc, Handle());
            PaintBeyondPicture(dc);
            EndPaint(Handle(), &paint);
            return true;
        }
        case WM_ERASEBKGND:
            // Painting covers the whole client area.
            result = 1;
            return true;
        case WM_SHOWWINDOW:
            if (wParam != FALSE) form_.Shown();
            // Not taken, so Windows still does its own part of showing or hiding.
            return false;
        // Taken whatever the form answers: the default handling would destroy the window, while
        // here it is at most hidden and can be shown again.
        case WM_CLOSE:
            if (form_.CloseRequested()) ShowWindow(Handle(), SW_HIDE);
            return true;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: MouseDown(mbLeft, wParam, lParam, message == WM_LBUTTONDBLCLK); return true;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK: MouseDown(mbRight, wParam, lParam, message == WM_RBUTTONDBLCLK); return true;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK: MouseDown(mbMiddle, wParam, lParam, message == WM_MBUTTONDBLCLK); return true;
        case WM_DROPFILES: FilesDropped(reinterpret_cast<HDROP>(wParam)); return true;
        case WM_COMMAND:
            // Only noted here; TakeKey raises it once the translation has returned. Any other
            // WM_COMMAND goes on to the base class.
            if (const auto command = Win32Accelerators::CommandOf(wParam, lParam)) {
                translated_ = command;
                return true;
            }
            return Win32Control::HandleMessage(message, wParam, lParam, result);
        default: return Win32Control::HandleMessage(message, wParam, lParam, result);
    }
}

void Win32FormPeer::MouseDown(TMouseButton button, WPARAM keys, LPARAM position, bool doubleClick) {
    TShiftState shift = 0;
    if (keys & MK_SHIFT) shift |= ssShift;
    // The message's key flags have no bit for Alt, so its state is asked for separately.
    if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
    if (keys & MK_CONTROL) shift |= ssCtrl;
    if (keys & MK_LBUTTON) shift |= ssLeft;
    if (keys & MK_RBUTTON) shift |= ssRight;
    if (keys & MK_MBUTTON) shift |= ssMiddle;
    if (doubleClick) shift |= ssDouble;
    // On a scaled screen the position in design pixels is fractional; the form finds the pixel it lies in.
    form_.MouseDown(button, shift, Backend().ToDesign(GET_X_LPARAM(position)),
                    Backend().ToDesign(GET_Y_LPARAM(position)));
}

bool Win32FormPeer::TakeKey(MSG& message) {
    // The stop comes first, so a key it keeps reaches neither the accelerators nor the dialog
    // keys.
    if (focusStop_ != nullptr && focusStop_->TakeKey(message)) return true;
    // An accelerator matches its modifiers exactly, so Ctrl with Alt, which is AltGr on many
    // keyboards and types characters, gives no command.
    const Win32Control* focused = Of(message.hwnd);
    if (accelerators_.Translate(Handle(), message, focused != nullptr && focused->KeepsClipboardKeys())) {
        // The command runs here rather than inside the window procedure its WM_COMMAND went to.
        if (const auto command = std::exchange(translated_, std::nullopt)) RaiseCommand(*command);
        // The key is used up even when the translation left no command to raise.
        return true;
    }
    // IsDialogMessageW dispatches a message it handles, so after true the caller must not dispatch
    // it again.
    return IsDialogMessageW(Handle(), &message) != FALSE;
}

// The form hears of a Paste once: with the clipboard's text, or, when reading it throws, as a
// failure with the error's message.
void Win32FormPeer::RaiseCommand(FormCommand command) {
    if (command != FormCommand::Paste) {
        form_.CommandRaised(command);
        return;
    }
    std::optional<std::string> text;
    try {
        text = Backend().ClipboardText();
    } catch (const Exception& error) {
        form_.CommandFailed(error.Message());
        return;
    }
    form_.CommandRaised(command, std::move(text));
}

void Win32FormPeer::FilesDropped(HDROP drop) {
    std::vector<std::string> files;
    // This index asks for the number of files instead of a name.
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        // Without a buffer the call gives the length without the null. A name of 8 characters gets
        // room for 9, and the count from the second call cuts it back to 8.
        std::wstring file(DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
        file.resize(DragQueryFileW(drop, i, file.data(), static_cast<UINT>(file.size())));
        files.push_back(Utf8(file));
    }
    // This frees the drop's memory, so the names are copied before it.
    DragFinish(drop);
    form_.FilesDropped(files);
}

// The pointers lead into graphics_ and hold only until DescribeGraphics replaces the list.
std::vector<const GraphicDescription*> Win32FormPeer::GraphicsOn(const Win32Control& window) const {
    // The form empties the list before the peers it names go, so each still is one of this backend's.
    std::vector<const GraphicDescription*> graphics;
    for (const GraphicDescription& graphic : graphics_)
        if (dynamic_cast<const Win32Control*>(graphic.Parent) == &window) graphics.push_back(&graphic);
    return graphics;
}

void Win32FormPeer::SetVisible(bool visible) { ShowWindow(Handle(), visible ? SW_SHOW : SW_HIDE); }

void Win32FormPeer::SetClientSize(int width, int height) {
    // The rectangle starts as the wanted client area and grows outwards by the frame, so left and
    // top can turn negative and the window's size is the difference between the edges.
    RECT frame{0, 0, Backend().ToScreen(width), Backend().ToScreen(height)};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_EXSTYLE)));
    SetWindowPos(Handle(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The memory belongs to bitmap_, so a successful call ends the use of any pointer given out
// before. On failure null comes back, and the earlier bitmap, pixels and size stay as they were.
Picture::Pixel* Win32FormPeer::PictureMemory(int width, int height) {
    Picture::Pixel* bits = nullptr;
    GdiObject<HBITMAP> bitmap = CreatePictureSection(width, height, bits);
    if (bitmap == nullptr) return nullptr;
    if (pictureDc_ == nullptr) pictureDc_.reset(CreateCompatibleDC(nullptr));
    // The new bitmap is selected before the assignment below lets the old one go, because GDI does
    // not delete a bitmap that is still selected into a device context.
    SelectObject(pictureDc_.get(), bitmap.get());
    bitmap_ = std::move(bitmap);
    pixels_ = bits;
    width_ = width;
    height_ = height;
    return pixels_;
}

// Memory from another picture, or from before the last PictureMemory, gets null, so GDI never
// draws into the wrong bitmap on its behalf.
HDC Win32FormPeer::PictureDc(const Picture::Pixel* memory) const {
    return memory != nullptr && memory == pixels_ ? pictureDc_.get() : nullptr;
}

void Win32FormPeer::Show() {
    ShowWindow(Handle(), SW_SHOW);
    UpdateWindow(Handle());
}

// Sent, not posted, so the form has answered CloseRequested when this returns; if it refuses, the
// window stays.
void Win32FormPeer::Close() { SendMessageW(Handle(), WM_CLOSE, 0, 0); }

bool Win32FormPeer::Showing() const { return IsWindowVisible(Handle()) != FALSE; }

void Win32FormPeer::ShowFrame(const std::vector<TRect>& boxes) {
    const double scale = Backend().Scale();
    // Boxes are rounded outwards so that screen pixels they cover only in part are repainted too:
    // at scale 1.25, edges 3 and 5 lie at 3.75 and 6.25 and become 3 and 7.
    for (const TRect& box : boxes) {
        const RECT screen{
            static_cast<LONG>(std::floor(box.Left * scale)), static_cast<LONG>(std::floor(box.Top * scale)),
            static_cast<LONG>(std::ceil(box.Right * scale)), static_cast<LONG>(std::ceil(box.Bottom * scale))};
        // The frames over the picture show it through, so they repaint with it.
        RedrawWindow(Handle(), &screen, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
    // A run handles every message but painting between frames, so everything that waits to be
    // painted (the picture, the edit boxes' new texts, controls the user moved) is painted now.
    // The low word: paints waiting now, not only those that came since the queue was last looked at.
    if ((LOWORD(GetQueueStatus(QS_PAINT)) & QS_PAINT) == 0) return;
    // Without RDW_INVALIDATE this adds nothing to repaint; it only paints at once what is already
    // waiting.
    RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void Win32FormPeer::SetTabChain(const std::vector<ControlPeer*>& chain) {
    // The dialog keys move the focus through the windows in their z-order, parent by parent, so
    // each parent's children are stacked in the order in which the chain first reaches them.
    std::map<HWND, std::vector<HWND>> order;
    for (ControlPeer* peer : chain) {
        const auto* window = dynamic_cast<Win32Control*>(peer);
        if (window == nullptr) continue;
        // The climb up to the form orders the containers on the way as well. For a control A in a
        // panel P, followed by B on the form, P's list is A and the form's list is P, B. A
        // container reached again keeps its first place.
        for (HWND child = window->Handle(); child != nullptr && child != Handle();) {
            const HWND parent = GetParent(child);
            std::vector<HWND>& children = order[parent];
            if (std::find(children.begin(), children.end(), child) == children.end()) children.push_back(child);
            child = parent;
        }
    }
    for (auto& [parent, children] : order) {
        // The first child goes to the top and each later one directly behind its predecessor.
        // Children the chain does not reach, such as the focus stop, stay behind them all.
        HWND after = HWND_TOP;
        for (const HWND child : children) {
            SetWindowPos(child, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            after = child;
        }
    }
}

void Win32FormPeer::SetFocusStop(const TRect& bounds, const std::string& name, const FocusGrid& grid) {
    focusStop_ = std::make_unique<Win32FocusStop>(Backend(), *this, *this, form_, bounds, name, grid);
}

void Win32FormPeer::SetFocusItem(const FocusItem& item) {
    // Without a stop the item is dropped, not kept for later, so SetFocusStop has to come first.
    if (focusStop_ != nullptr) focusStop_->SetItem(item);
}

void Win32FormPeer::Announce(const std::string& text) {
    if (announcer_ == nullptr) announcer_ = std::make_unique<Win32Announcer>(Backend(), *this, *this);
    announcer_->Say(text);
}

// The strip beside the picture has the full height and the one below ends at the picture's right
// edge, so they do not overlap. At scale 1, a picture of 800 by 600 in a client area of 1000 by
// 700 leaves 800 to 1000 beside it and, under it, 600 to 700. In a smaller window the strips come
// out empty or inverted and are skipped.
void Win32FormPeer::PaintBeyondPicture(HDC dc) {
    RECT client;
    GetClientRect(Handle(), &client);
    const int right = Backend().ToScreen(width_);
    const int bottom = Backend().ToScreen(height_);
    const GdiObject<HBRUSH> brush(CreateSolidBrush(form_.Color()));
    const RECT beside{right, 0, client.right, client.bottom};
    const RECT below{0, bottom, std::min<LONG>(right, client.right), client.bottom};
    for (const RECT& area : {beside, below})
        if (area.left < area.right && area.top < area.bottom) FillRect(dc, &area, brush.get());
}

void Win32FormPeer::PaintPicture(HDC dc, HWND window) {
    if (pictureDc_ == nullptr) return;
    POINT origin{0, 0};
    // The window may be a child over the picture. Its corner in the form becomes the origin, and
    // shifting by it shows the part of the picture that lies behind the window.
    MapWindowPoints(window, Handle(), &origin, 1);
    RECT box;
    if (GetClipBox(dc, &box) == NULLREGION) return;
    if (Backend().Scale() == 1.0) {
        BitBlt(dc, box.left, box.top, box.right - box.left, box.bottom - box.top, pictureDc_.get(), box.left + origin.x,
               box.top + origin.y, SRCCOPY);
        return;
    }
    // Without smoothing, so cells stay sharp squares.
    SetStretchBltMode(dc, COLORONCOLOR);
    // The whole picture is stretched and the device context clips it, so a partial repaint puts
    // each cell on the same screen pixels as a full one.
    StretchBlt(dc, -origin.x, -origin.y, Backend().ToScreen(width_), Backend().ToScreen(height_), pictureDc_.get(), 0,
               0, width_, height_, SRCCOPY);
    // This has to follow the stretch, which would cover the sharp text.
    PaintSharpText(dc, origin, box);
}

// Every edge is rounded up, so neighbouring boxes neither overlap nor leave a gap: at scale 1.5,
// pixel 0 covers 0 to 2 and pixel 1 covers 2 to 3.
RECT Win32FormPeer::OnScreen(const TRect& box, POINT origin) const {
    const double scale = Backend().Scale();
    return {static_cast<LONG>(std::ceil(box.Left * scale)) - origin.x,
            static_cast<LONG>(std::ceil(box.Top * scale)) - origin.y,
            static_cast<LONG>(std::ceil(box.Right * scale)) - origin.x,
            static_cast<LONG>(std::ceil(box.Bottom * scale)) - origin.y};
}

void Win32FormPeer::PaintSharpText(HDC dc, POINT origin, const RECT& clip) {
    const double scale = Backend().Scale();
    // The clip is turned back into design pixels and rounded outwards, so a run it only touches is
    // found too: at scale 1.5 and origin 0, 4 to 10 becomes 2 to 7.
    const TRect area{static_cast<int>(std::floor((clip.left + origin.x) / scale)),
                     static_cast<int>(std::floor((clip.top + origin.y) / scale)),
                     static_cast<int>(std::ceil((clip.right + origin.x) / scale)),
                     static_cast<int>(std::ceil((clip.bottom + origin.y) / scale))};
    for (const TextRun& run : form_.ClientPicture().TextOver(area)) {
        const RECT box = OnScreen(run.Box, origin);
        const GdiObject<HBRUSH> brush(CreateSolidBrush(run.Background));
        // The background hides the stretched copy of the text, which would show around the sharp
        // letters.
        FillRect(dc, &box, brush.get());
        const POINT corner{static_cast<LONG>(std::lround(run.X * scale)) - origin.x,
                           static_cast<LONG>(std::lround(run.Y * scale)) - origin.y};
        Backend().DrawOnScreen(dc, run, corner, box);
        // These boxes are copied from the bitmap once more, on top of the text just drawn, so that
        // the picture shows there and not the text.
        for (const TRect& over : run.Overdrawn) {
            const RECT pixels = OnScreen(over, origin);
            StretchBlt(dc, pixels.left, pixels.top, pixels.right - pixels.left, pixels.bottom - pixels.top,
                       pictureDc_.get(), over.Left, over.Top, over.Width(), over.Height(), SRCCOPY);
        }
    }
}
