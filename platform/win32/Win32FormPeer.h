#pragma once

#include "platform/win32/WindowsApi.h"

#include <shellapi.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/Classes.h"
#include "platform/win32/GdiObject.h"
#include "platform/win32/Win32Accelerators.h"
#include "platform/win32/Win32Announcer.h"
#include "platform/win32/Win32Control.h"
#include "platform/win32/Win32FocusStop.h"

class FormEvents;

// The form as a top-level window of our own class. Its picture lives in a DIB section that the
// shared pixel rules write into and GDI draws text into; WM_PAINT copies it to the screen. The
// windowed controls are its children, above the picture. Mouse presses go to the form, and so do
// files dropped on the window; the accelerators of copy, paste, open and save that the focused
// control does not keep raise the form's commands.
class Win32FormPeer : public FormPeer, public FocusStopPeer, public Win32Control, public Win32ControlHost {
public:
    Win32FormPeer(Win32Backend& backend, FormEvents& form);
    ~Win32FormPeer() override;

    Win32ControlHost& Form() override { return *this; }
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    // A key message for a window on this form, before it is dispatched; true when the form took it:
    // the accelerator of a command, or a key that moves the focus between the controls.
    bool TakeKey(MSG& message);

    void SetVisible(bool visible) override;
    void SetCaption(const std::string& caption) override { SetText(caption); }
    void SetFont(const TFont& font) override { ApplyFont(font); }
    void SetClientSize(int width, int height) override;
    Picture::Pixel* PictureMemory(int width, int height) override;
    void Show() override;
    void Close() override;
    bool Showing() const override;
    void ShowFrame(const std::vector<TRect>& boxes) override;
    void SetTabChain(const std::vector<ControlPeer*>& chain) override;
    void SetFocusStop(const TRect& bounds, const std::string& name, const FocusGrid& grid) override;
    void SetFocusItem(const FocusItem& item) override;
    void DescribeGraphics(const std::vector<GraphicDescription>& graphics) override { graphics_ = graphics; }
    void Announce(const std::string& text) override;

    void PaintPicture(HDC dc, HWND window) override;
    std::vector<const GraphicDescription*> GraphicsOn(const Win32Control& window) const override;
    // The memory device context with the picture's DIB section, when memory is the picture's.
    HDC PictureDc(const Picture::Pixel* memory) const;

private:
    // A window larger than the design shows the form's colour beyond the picture.
    void PaintBeyondPicture(HDC dc);
    // The picture's text again at the screen's resolution, over the scaled picture inside clip,
    // in the device context of a window at origin in the form.
    void PaintSharpText(HDC dc, POINT origin, const RECT& clip);
    // A box of the picture in the pixels of that window: picture pixel p covers the screen's
    // pixels from ceil(p x scale) up to ceil((p + 1) x scale).
    RECT OnScreen(const TRect& box, POINT origin) const;
    void MouseDown(TMouseButton button, WPARAM keys, LPARAM position, bool doubleClick);
    void FilesDropped(HDROP drop);
    // A Paste carries the clipboard's text, read now.
    void RaiseCommand(FormCommand command);

    FormEvents& form_;
    Win32Accelerators accelerators_;
    // The command whose accelerator is being translated, until TakeKey raises it.
    std::optional<FormCommand> translated_;
    GdiObject<HBITMAP> bitmap_;
    MemoryDc pictureDc_;  // goes before the bitmap selected into it
    Picture::Pixel* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<Win32FocusStop> focusStop_;
    std::unique_ptr<Win32Announcer> announcer_;
    std::vector<GraphicDescription> graphics_;
};
