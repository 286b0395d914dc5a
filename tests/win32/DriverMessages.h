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
WPARAM VirtualKey(BarKey key);
// A drop as Explorer hands it over: the files' paths after a DROPFILES header.
HDROP DropOf(const std::vector<std::wstring>& files);
std::wstring TextOf(HWND window);
