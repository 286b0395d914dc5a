#include "Win32Backend.h"

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "Picture.h"
#include "PictureSection.h"
#include "TApplication.h"
#include "Win32ButtonPeer.h"
#include "Win32EditPeer.h"
#include "Win32FormPeer.h"
#include "Win32GroupBoxPeer.h"
#include "Win32RadioGroupPeer.h"
#include "Win32Text.h"
#include "Win32TimerPeer.h"
#include "Win32TrackBarPeer.h"

std::unique_ptr<Backend> CreateBackend() { return std::make_unique<Win32Backend>(); }

namespace {

constexpr const wchar_t* MessageWindowClass = L"GameOfLifeMessages";
// The icon the program's executable carries; a program without one shows the system's.
constexpr const wchar_t* ProgramIcon = L"PROGRAM_ICON";
// Posted to the message window when the first task is waiting.
constexpr UINT TasksWaiting = WM_APP;
// How long an empty queue is taken to stay empty for calls that come in quick succession.
constexpr auto QueueLookInterval = std::chrono::milliseconds(1);

double ScreenScale() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi / 96.0 : 1.0;
}

HICON LoadProgramIcon(HINSTANCE instance, int metric, int fallbackMetric) {
    const int size = GetSystemMetrics(metric);
    if (auto* icon = static_cast<HICON>(LoadImageW(instance, ProgramIcon, IMAGE_ICON, size, size, 0))) return icon;
    const int fallback = GetSystemMetrics(fallbackMetric);
    return static_cast<HICON>(LoadImageW(nullptr, MAKEINTRESOURCEW(32512), IMAGE_ICON, fallback, fallback, LR_SHARED));
}

// Draws text into a device context whose bitmap is a picture's, or a piece of it at offset.
void DrawTextInto(HDC dc, HFONT font, const TRect& clip, int x, int y, TColor colour, const std::wstring& text) {
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, clip.Left, clip.Top, clip.Right, clip.Bottom);
    SelectObject(dc, font);
    SetTextColor(dc, colour);
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    TextOutW(dc, x, y, text.data(), static_cast<int>(text.size()));
    RestoreDC(dc, saved);
    // GDI may batch its drawing; the pixels are read directly next.
    GdiFlush();
}

// GDI leaves the unused top byte of the pixels it draws at zero; the picture's pixels have it set.
void OpaquePixels(Picture& picture, const TRect& box) {
    for (int y = box.Top; y < box.Bottom; ++y) {
        Picture::Pixel* row = picture.Row(y);
        for (int x = box.Left; x < box.Right; ++x) row[x] |= 0xFF000000u;
    }
}

}  // namespace

Win32Backend::Win32Backend(double scale)
    : instance_(GetModuleHandleW(nullptr)), scale_(scale > 0 ? scale : ScreenScale()) {
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    WNDCLASSEXW form{};
    form.cbSize = sizeof(form);
    form.style = CS_DBLCLKS;
    form.lpfnWndProc = Win32FormPeer::WindowProc;
    form.hInstance = instance_;
    form.hIcon = LoadProgramIcon(instance_, SM_CXICON, SM_CXICON);
    form.hIconSm = LoadProgramIcon(instance_, SM_CXSMICON, SM_CXSMICON);
    form.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    form.lpszClassName = FormClassName();
    // A second backend in the same process (tests) finds the classes already there.
    RegisterClassExW(&form);

    WNDCLASSEXW messages{};
    messages.cbSize = sizeof(messages);
    messages.lpfnWndProc = MessageWindowProc;
    messages.hInstance = instance_;
    messages.lpszClassName = MessageWindowClass;
    RegisterClassExW(&messages);
    messageWindow_ =
        CreateWindowExW(0, MessageWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance_, nullptr);
    SetWindowLongPtrW(messageWindow_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));

    measureDc_.reset(CreateCompatibleDC(nullptr));
}

Win32Backend::~Win32Backend() {
    SetWindowLongPtrW(messageWindow_, GWLP_USERDATA, 0);
    DestroyWindow(messageWindow_);
}

std::unique_ptr<FormPeer> Win32Backend::CreateFormPeer(TForm& form) {
    return std::make_unique<Win32FormPeer>(*this, form);
}

std::unique_ptr<ControlPeer> Win32Backend::CreateButtonPeer(TButton& button, ControlPeer& parent) {
    return std::make_unique<Win32ButtonPeer>(*this, button, parent);
}

std::unique_ptr<EditPeer> Win32Backend::CreateEditPeer(TEdit& edit, ControlPeer& parent) {
    return std::make_unique<Win32EditPeer>(*this, edit, parent);
}

std::unique_ptr<ControlPeer> Win32Backend::CreateGroupBoxPeer(TGroupBox&, ControlPeer& parent) {
    return std::make_unique<Win32GroupBoxPeer>(*this, parent);
}

std::unique_ptr<RadioGroupPeer> Win32Backend::CreateRadioGroupPeer(TRadioGroup& group, ControlPeer& parent) {
    return std::make_unique<Win32RadioGroupPeer>(*this, group, parent);
}

std::unique_ptr<TrackBarPeer> Win32Backend::CreateTrackBarPeer(TTrackBar& bar, ControlPeer& parent) {
    return std::make_unique<Win32TrackBarPeer>(*this, bar, parent);
}

std::unique_ptr<TimerPeer> Win32Backend::CreateTimerPeer(std::function<void()> fire) {
    return std::make_unique<Win32TimerPeer>(*this, std::move(fire));
}

int Win32Backend::ToScreen(int designPixels) const { return static_cast<int>(std::lround(designPixels * scale_)); }

HFONT Win32Backend::Font(const TFont& font, bool onScreen) {
    const int height = onScreen ? ToScreen(font.Height) : font.Height;
    auto& cached = fonts_[{font.Name, height}];
    if (cached == nullptr) {
        // A negative height asks for the height of the characters themselves, as the design means it.
        // Text in the picture is not smoothed, so every machine shows the same pixels.
        cached.reset(CreateFontW(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                                 Utf16(font.Name).c_str()));
    }
    return cached.get();
}

TSize Win32Backend::TextExtent(const TFont& font, const std::string& text) {
    const HDC dc = measureDc_.get();
    SelectObject(dc, Font(font, false));
    const std::wstring wide = Utf16(text);
    SIZE size{0, 0};
    GetTextExtentPoint32W(dc, wide.data(), static_cast<int>(wide.size()), &size);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    return {static_cast<int>(size.cx), static_cast<int>(metrics.tmHeight)};
}

HDC Win32Backend::PictureDc(const Picture& picture) const {
    if (picture.Width() <= 0 || picture.Height() <= 0) return nullptr;
    for (const Win32FormPeer* form : forms_)
        if (const HDC dc = form->PictureDc(picture.Row(0))) return dc;
    return nullptr;
}

void Win32Backend::DrawText(Picture& picture, const TRect& clip, int x, int y, const TFont& font,
                            const std::string& text) {
    const TRect box = clip.Intersect(picture.Rect());
    if (box.Empty()) return;
    const std::wstring wide = Utf16(text);
    if (const HDC dc = PictureDc(picture)) {
        DrawTextInto(dc, Font(font, false), box, x, y, font.Color, wide);
    } else {
        // A picture of its own memory: the box is drawn in a DIB section of its own and copied back.
        Picture::Pixel* bits = nullptr;
        const GdiObject<HBITMAP> bitmap = CreatePictureSection(box.Width(), box.Height(), bits);
        if (bitmap == nullptr) return;
        const auto width = static_cast<std::size_t>(box.Width());
        for (int row = 0; row < box.Height(); ++row)
            std::copy_n(picture.Row(box.Top + row) + box.Left, width, bits + static_cast<std::size_t>(row) * width);
        const MemoryDc scratch(CreateCompatibleDC(nullptr));
        const HGDIOBJ previous = SelectObject(scratch.get(), bitmap.get());
        DrawTextInto(scratch.get(), Font(font, false), {0, 0, box.Width(), box.Height()}, x - box.Left, y - box.Top,
                     font.Color, wide);
        SelectObject(scratch.get(), previous);
        for (int row = 0; row < box.Height(); ++row)
            std::copy_n(bits + static_cast<std::size_t>(row) * width, width, picture.Row(box.Top + row) + box.Left);
    }
    OpaquePixels(picture, box);
    picture.MarkDirty(box);
}

void Win32Backend::Deliver(MSG& message) {
    ++dispatching_;
    Dispatch(message);
    --dispatching_;
    for (auto& task : std::exchange(afterDispatch_, {})) task();
}

void Win32Backend::Dispatch(MSG& message) {
    if (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST && message.hwnd != nullptr) {
        const HWND root = GetAncestor(message.hwnd, GA_ROOT);
        const bool ours = std::any_of(forms_.begin(), forms_.end(),
                                      [root](const Win32FormPeer* form) { return form->Handle() == root; });
        if (ours && IsDialogMessageW(root, &message)) return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void Win32Backend::AfterDispatch(std::function<void()> task) {
    if (dispatching_ == 0) {
        task();
        return;
    }
    afterDispatch_.push_back(std::move(task));
}

void Win32Backend::Run() {
    quit_ = false;
    MSG message;
    while (!quit_) {
        // Whatever was drawn shows on the screen before the loop waits for more.
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) Application->ShowPendingChanges(true);
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) break;
        Deliver(message);
    }
}

void Win32Backend::ProcessMessages() {
    // Tasks posted inside a deeply nested loop run at once, before the rest.
    RunPostedTasks();
    // Under Wine every look at the queue is a round trip to the Wine server, which can take longer
    // than a whole iteration of a run. A run calls this every few microseconds, so a queue found
    // empty counts as empty for a millisecond: input waits at most that long, far below a frame.
    const auto now = std::chrono::steady_clock::now();
    if (queueEmpty_ && now - queueSeenEmpty_ < QueueLookInterval) return;
    // Everything waiting but painting: the screen is brought up to date once a display frame is
    // due (ShowPendingChanges), not after every iteration of a run.
    constexpr UINT waiting = PM_REMOVE | PM_QS_INPUT | PM_QS_POSTMESSAGE | PM_QS_SENDMESSAGE;
    MSG message;
    bool any = false;
    // Tasks posted meanwhile wait for the next call, as posted events do elsewhere; otherwise a task
    // that posts itself again would keep this loop from ever finding the queue empty.
    ++handlingMessages_;
    while (PeekMessageW(&message, nullptr, 0, 0, waiting)) {
        any = true;
        Deliver(message);
    }
    --handlingMessages_;
    queueEmpty_ = !any;
    queueSeenEmpty_ = now;
    if (handlingMessages_ == 0 && !tasks_.empty()) WakeForTasks();
}

void Win32Backend::Quit() {
    quit_ = true;
    // Wakes the message loop if it is waiting.
    PostMessageW(messageWindow_, WM_NULL, 0, 0);
    queueEmpty_ = false;
}

void Win32Backend::Post(std::function<void()> task) {
    tasks_.push_back(std::move(task));
    WakeForTasks();
}

void Win32Backend::WakeForTasks() {
    if (wakePosted_) return;
    wakePosted_ = true;
    PostMessageW(messageWindow_, TasksWaiting, 0, 0);
    queueEmpty_ = false;
}

void Win32Backend::RunPostedTasks() {
    for (std::size_t waiting = tasks_.size(); waiting > 0 && !tasks_.empty(); --waiting) {
        auto task = std::move(tasks_.front());
        tasks_.pop_front();
        task();
    }
}

void Win32Backend::Sleep(unsigned milliseconds) { ::Sleep(milliseconds); }

void Win32Backend::ShowError(const std::string& title, const std::string& message) {
    MessageBoxW(GetActiveWindow(), Utf16(message).c_str(), Utf16(title).c_str(), MB_OK | MB_ICONERROR);
}

UINT_PTR Win32Backend::AddTimer(Win32TimerPeer& timer) {
    const UINT_PTR id = nextTimerId_++;
    timers_[id] = &timer;
    return id;
}

void Win32Backend::RemoveTimer(UINT_PTR id) { timers_.erase(id); }

void Win32Backend::RemoveForm(Win32FormPeer& form) { std::erase(forms_, &form); }

LRESULT CALLBACK Win32Backend::MessageWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* backend = reinterpret_cast<Win32Backend*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (backend == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
        case TasksWaiting:
            backend->wakePosted_ = false;
            if (backend->handlingMessages_ == 0) backend->RunPostedTasks();
            return 0;
        case WM_TIMER: {
            // Every timer fires once per start.
            KillTimer(window, wParam);
            const auto found = backend->timers_.find(wParam);
            if (found != backend->timers_.end()) found->second->Fire();
            return 0;
        }
        default: return DefWindowProcW(window, message, wParam, lParam);
    }
}
