#pragma once

#include "WindowsApi.h"

class Win32EditPeer;

// What the windows on a form need of it, so that they know the form only through this.
class Win32ControlHost {
public:
    // Paints the picture under a window of this form (the form itself or a frame on it) into
    // that window's device context, inside the context's clipping.
    virtual void PaintPicture(HDC dc, HWND window) = 0;
    // An edit box has text to show at the next display frame; it goes before the form does.
    virtual void TextPending(Win32EditPeer& edit) = 0;
    virtual void ForgetPendingText(Win32EditPeer& edit) = 0;

protected:
    ~Win32ControlHost() = default;
};
