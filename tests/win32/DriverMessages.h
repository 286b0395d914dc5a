#pragma once

#include "platform/win32/WindowsApi.h"

#include <shellapi.h>

#include <string>
#include <vector>

#include "platform/Classes.h"
#include "tests/backend/BackendDriver.h"

// What the Windows driver hands the native windows, built as Windows itself builds it.
struct ButtonDown {
    UINT Message;
    WPARAM Keys;
};

ButtonDown DownOf(TMouseButton button);
// A point between design pixels is a whole screen pixel on a screen scaled 2 or 3 times; 0 when none.
double ScaleThatReaches(double x, double y);
WPARAM VirtualKey(BarKey key);
// A drop as Explorer hands it over: the files' paths after a DROPFILES header.
HDROP DropOf(const std::vector<std::wstring>& files);
std::wstring TextOf(HWND window);
