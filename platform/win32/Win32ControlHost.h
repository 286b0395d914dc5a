#pragma once

#include "platform/win32/WindowsApi.h"

#include <vector>

#include "platform/GraphicDescription.h"

class Win32Control;

// What the windows on a form need of it, so that they know the form only through this.
class Win32ControlHost {
public:
    // Paints the picture under a window of this form (the form itself or a frame on it) into
    // that window's device context, inside the context's clipping.
    virtual void PaintPicture(HDC dc, HWND window) = 0;
    // The graphic controls that lie on a window of this form, as the form last described them, in
    // their order; valid until the form describes them again.
    virtual std::vector<const GraphicDescription*> GraphicsOn(const Win32Control& window) const = 0;

protected:
    ~Win32ControlHost() = default;
};
