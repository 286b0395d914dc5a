#pragma once

#include "platform/win32/WindowsApi.h"

#include <string>
#include <vector>

#include "platform/Graphics.h"
#include "platform/Picture.h"

// What the tests read of a window on the screen.

// What the window shows on the screen inside rect of its client area, as 0xFFRRGGBB pixels row by row.
std::vector<Picture::Pixel> ShownPixels(HWND window, const TRect& rect);
// A child window of parent with this text, searched at every depth.
HWND ChildWithText(HWND parent, const std::wstring& text);
