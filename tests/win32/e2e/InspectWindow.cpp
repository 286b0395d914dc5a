// Reads the program's window as a Windows tool would, from another process under the same Wine
// server:
//   inspect-window TITLE controls   one line per edit box and track bar: its left and top in the
//                                   window's client area and what it holds (WM_GETTEXT, TBM_GETPOS)
//   inspect-window TITLE close      asks the window to close, as its close button does
// Exits with 1 when there is no such window.
#include <windows.h>
// The common controls header needs the Windows types first.
#include <commctrl.h>

#include <cstdio>
#include <string>

namespace {

HWND topWindow = nullptr;

BOOL CALLBACK PrintControl(HWND control, LPARAM) {
    wchar_t kind[32] = {};
    GetClassNameW(control, kind, 32);
    RECT outline;
    GetWindowRect(control, &outline);
    POINT corner{outline.left, outline.top};
    ScreenToClient(topWindow, &corner);
    if (lstrcmpiW(kind, L"Edit") == 0) {
        wchar_t text[256] = {};
        SendMessageW(control, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
        std::printf("edit %ld %ld %ls\n", corner.x, corner.y, text);
    } else if (lstrcmpiW(kind, TRACKBAR_CLASSW) == 0) {
        std::printf("trackbar %ld %ld %ld\n", corner.x, corner.y,
                    static_cast<long>(SendMessageW(control, TBM_GETPOS, 0, 0)));
    }
    return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: inspect-window TITLE controls|close\n");
        return 2;
    }
    topWindow = FindWindowW(nullptr, argv[1]);
    if (topWindow == nullptr) return 1;
    const std::wstring command = argv[2];
    if (command == L"close") {
        PostMessageW(topWindow, WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    }
    EnumChildWindows(topWindow, PrintControl, 0);
    return 0;
}
