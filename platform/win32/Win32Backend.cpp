/*
 * Builds the Windows peers for the shared controls and carries out the backend's services:
 * scaling, fonts, text, dialogs and clipboard. Each peer receives this backend by reference, so
 * the backend must outlive them. One list of forms, held as plain pointers and kept up through
 * AddForm and RemoveForm, serves three paths: the pump's key filter, the search for a picture's
 * device context, and the choice of a dialog's owner.
 */
#include "platform/win32/Win32Backend.h"

#include <commctrl.h>

#include <cmath>
#include <utility>

#include "platform/win32/BoxText.h"
#include "platform/win32/FileDialogs.h"
#include "platform/win32/Utf16.h"
#include "platform/win32/Win32ButtonPeer.h"
#include "platform/win32/Win32Clipboard.h"
#include "platform/win32/Win32EditPeer.h"
#include "platform/win32/Win32FormPeer.h"
#include "platform/win32/Win32GroupBoxPeer.h"
#include "platform/win32/Win32RadioGroupPeer.h"
#include "platform/win32/Win32TimerPeer.h"
#include "platform/win32/Win32TrackBarPeer.h"

std::unique_ptr<Backend> CreateBackend() { return std::make_unique<Win32Backend>(); }

namespace {

// The icon the program's executable carries; a program without one shows the system's.
constexpr const wchar_t* ProgramIcon = L"PROGRAM_ICON";

// The screen's dots per inch over the design's 96, so 120 gives 1.25; a reading of zero or less
// falls back to 1.
double ScreenScale() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi / 96.0 : 1.0;
}

// The program's own icon is loaded at the size of the first metric; only when that fails is the
// system's taken, at the second metric's size. The system's icon is loaded shared, so it must not
// be destroyed.
HICON LoadProgramIcon(HINSTANCE instance, int metric, int fallbackMetric) {
    const int size = GetSystemMetrics(metric);
    if (auto* icon = static_cast<HICON>(LoadImageW(instance, ProgramIcon, IMAGE_ICON, size, size, 0))) return icon;
    const int fallback = GetSystemMetrics(fallbackMetric);
    return static_cast<HICON>(LoadImageW(nullptr, MAKEINTRESOURCEW(32512), IMAGE_ICON, fallback, fallback, LR_SHARED));
}

}  // namespace

// The pump's callbacks capture this object and read forms_, which is declared before pump_ and so
// is built before it and destroyed after it.
Win32Backend::Win32Backend(double scale)
    : instance_(GetModuleHandleW(nullptr)),
      scale_(scale > 0 ? scale : ScreenScale()),
      pump_(
          instance_,
          [this](MSG& message) {
              // A key usually goes to a child control, so the search compares the top-level window
              // above it with the forms. The first match alone decides; a window under no form
              // leaves the message to the pump.
              const HWND root = GetAncestor(message.hwnd, GA_ROOT);
              for (Win32FormPeer* form : forms_)
                  if (form->Handle() == root) return form->TakeKey(message);
              return false;
          },
          [this] { GoingIdle(); }) {
    // The track bar's window class must be registered before a track bar can be created.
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
    // A second backend in the same process (tests) finds the class already there.
    RegisterClassExW(&form);
}

Win32Backend::~Win32Backend() = default;

std::unique_ptr<FormPeer> Win32Backend::CreateFormPeer(FormEvents& form) {
    return std::make_unique<Win32FormPeer>(*this, form);
}

std::unique_ptr<CaptionedPeer> Win32Backend::CreateButtonPeer(ButtonEvents& button, ControlPeer& parent) {
    return std::make_unique<Win32ButtonPeer>(*this, button, parent);
}

std::unique_ptr<EditPeer> Win32Backend::CreateEditPeer(EditEvents& edit, ControlPeer& parent) {
    return std::make_unique<Win32EditPeer>(*this, edit, parent);
}

std::unique_ptr<CaptionedPeer> Win32Backend::CreateGroupBoxPeer(ControlPeer& parent) {
    return std::make_unique<Win32GroupBoxPeer>(*this, parent);
}

std::unique_ptr<RadioGroupPeer> Win32Backend::CreateRadioGroupPeer(RadioGroupEvents& group, ControlPeer& parent) {
    return std::make_unique<Win32RadioGroupPeer>(*this, group, parent);
}

std::unique_ptr<TrackBarPeer> Win32Backend::CreateTrackBarPeer(TrackBarEvents& bar, ControlPeer& parent) {
    return std::make_unique<Win32TrackBarPeer>(*this, bar, parent);
}

std::unique_ptr<TimerPeer> Win32Backend::CreateTimerPeer(std::function<void()> fire) {
    return std::make_unique<Win32TimerPeer>(*this, std::move(fire));
}

// Rounds to the nearest pixel, halves away from zero: at scale 1.5, 5 becomes 7.5 and then 8, and
// -5 becomes -8.
int Win32Backend::ToScreen(int designPixels) const { return static_cast<int>(std::lround(designPixels * scale_)); }

HFONT Win32Backend::Font(const TFont& font, bool onScreen) {
    return text_.Font(font.Name, onScreen ? ToScreen(font.Height) : font.Height);
}

TSize Win32Backend::TextExtent(const TFont& font, const std::string& text) { return text_.Extent(font, text); }

// Finds the form whose picture holds these pixels by the address of the first row, so an empty
// picture is turned away before Row(0) is asked for. Null means that no listed form has it.
HDC Win32Backend::PictureDc(const Picture& picture) const {
    if (picture.Width() <= 0 || picture.Height() <= 0) return nullptr;
    for (const Win32FormPeer* form : forms_)
        if (const HDC dc = form->PictureDc(picture.Row(0))) return dc;
    return nullptr;
}

void Win32Backend::DrawText(Picture& picture, const TRect& clip, int x, int y, const TFont& font,
                            const std::string& text) {
    text_.Draw(picture, PictureDc(picture), clip, x, y, font, text);
}

void Win32Backend::ShowError(const std::string& title, const std::string& message) {
    MessageBoxW(GetActiveWindow(), BoxText(message, MessageBoxTextWidth()).c_str(), Utf16(title).c_str(),
                MB_OK | MB_ICONERROR);
}

// With no window active, the form added earliest that is still listed owns the dialog; with no
// forms, the dialog has no owner.
HWND Win32Backend::DialogOwner() const {
    if (const HWND active = GetActiveWindow()) return active;
    return forms_.empty() ? nullptr : forms_.front()->Handle();
}

// The temporary clipboard object closes the clipboard at the end of the statement, after the text
// has been copied out.
std::optional<std::string> Win32Backend::ClipboardText() { return Win32Clipboard(MessageWindow()).Text(); }

void Win32Backend::SetClipboardText(const std::string& text) { Win32Clipboard(MessageWindow()).SetText(text); }

std::optional<std::string> Win32Backend::OpenFileName() { return OpenPatternDialog(DialogOwner()); }

std::optional<std::string> Win32Backend::SaveFileName(const std::string& suggestedName) {
    return SavePatternDialog(DialogOwner(), suggestedName);
}

// Only the pointer is dropped, not the form; a form must be taken off before it is destroyed, or
// the key filter would call through a dangling pointer.
void Win32Backend::RemoveForm(Win32FormPeer& form) { std::erase(forms_, &form); }
