#pragma once

#include "platform/win32/WindowsApi.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/Graphics.h"
#include "platform/Picture.h"

// What the tests read of a window on the screen.

// What the window shows on the screen inside rect of its client area, as 0xFFRRGGBB pixels row by row.
std::vector<Picture::Pixel> ShownPixels(HWND window, const TRect& rect);
// A child window of parent with this text, searched at every depth.
HWND ChildWithText(HWND parent, const std::wstring& text);

// What a screen reader reads through Active Accessibility: a window's own name, and a simple child
// element of the window's or of any window's in it, found by its name, unless it is invisible;
// its place in the window's client area.
struct AccessibleChild {
    bool IsText = false;
    TRect Bounds;
};
std::string AccessibleNameOf(HWND window);
std::optional<AccessibleChild> FindAccessibleChild(HWND window, const std::string& name);
