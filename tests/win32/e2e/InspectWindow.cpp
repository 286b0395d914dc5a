// Reads and works the program's window as a Windows tool would, from another process under the
// same Wine server:
//   inspect-window TITLE controls     one line per edit box and track bar: its left and top in the
//                                     window's client area and what it holds (WM_GETTEXT, TBM_GETPOS)
//   inspect-window TITLE names        one line per object a screen reader finds under the window
//                                     (Active Accessibility): its role number, a tab, its name; of a
//                                     table's cells only the focused one, as a reader reads a table
//   inspect-window TITLE answers N    N rounds of the calls a screen reader makes on a focus event
//                                     (AccessibleObjectFromWindow, get_accName, get_accFocus) on the
//                                     window and each child window, each window's time in ms a line
//   inspect-window TITLE error        the message of the error box the program shows, if any
//   inspect-window TITLE dismiss      presses the error box's OK button
//   inspect-window TITLE resize W H   gives the window a client area of W x H pixels
//   inspect-window TITLE close        asks the window to close, as its close button does
//   inspect-window TITLE box          the message of a message box titled TITLE, without a window
//   inspect-window TITLE box-dismiss  presses that box's OK button
// Exits with 1 when there is no such window (or box).
#include <windows.h>
// The common controls and accessibility headers need the Windows types first.
#include <commctrl.h>
#include <oleacc.h>

#include <cstdio>
#include <cwchar>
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

VARIANT Child(long id) {
    VARIANT child;
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

void PrintObject(IAccessible& object, long id) {
    BSTR name = nullptr;
    VARIANT role;
    VariantInit(&role);
    object.get_accName(Child(id), &name);
    object.get_accRole(Child(id), &role);
    std::printf("%ld\t%ls\n", role.vt == VT_I4 ? role.lVal : 0L, name != nullptr ? name : L"");
    SysFreeString(name);
}

// A window's object and, depth first, those of its child windows. The simple elements a window's
// object answers for (its graphic controls) come with it. Under Wine the system's object gives its
// child windows as window objects that know neither name nor role, so each window's own object is
// asked, as a screen reader does when it moves into a window.
void PrintWindowTree(HWND window) {
    if (!IsWindowVisible(window)) return;
    IAccessible* object = nullptr;
    if (SUCCEEDED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                             reinterpret_cast<void**>(&object)))) {
        PrintObject(*object, CHILDID_SELF);
        VARIANT role;
        VariantInit(&role);
        object->get_accRole(Child(CHILDID_SELF), &role);
        VARIANT focus;
        VariantInit(&focus);
        const bool table = role.vt == VT_I4 && role.lVal == ROLE_SYSTEM_TABLE;
        if (table && object->get_accFocus(&focus) == S_OK && focus.vt == VT_I4) PrintObject(*object, focus.lVal);
        long count = 0;
        if (!table) object->get_accChildCount(&count);
        for (long id = 1; id <= count; ++id) {
            // S_FALSE: a simple element; child windows come below, from their own objects.
            IDispatch* child = nullptr;
            const HRESULT found = object->get_accChild(Child(id), &child);
            if (child != nullptr) child->Release();
            if (found == S_FALSE) PrintObject(*object, id);
        }
        object->Release();
    }
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        PrintWindowTree(child);
}

// The window's object and each of its child windows', named and asked for their focus, as a screen
// reader does on every focus event: each window's calls take a line, their time in milliseconds,
// which shows how soon the program answers.
int PrintAnswerTimes(int rounds) {
    CoInitialize(nullptr);
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    for (int round = 0; round < rounds; ++round) {
        for (HWND window = topWindow; window != nullptr;
             window = window == topWindow ? GetWindow(topWindow, GW_CHILD) : GetWindow(window, GW_HWNDNEXT)) {
            LARGE_INTEGER start, end;
            QueryPerformanceCounter(&start);
            IAccessible* object = nullptr;
            if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                                  reinterpret_cast<void**>(&object))))
                continue;
            BSTR name = nullptr;
            object->get_accName(Child(CHILDID_SELF), &name);
            SysFreeString(name);
            VARIANT focus;
            VariantInit(&focus);
            object->get_accFocus(&focus);
            VariantClear(&focus);
            object->Release();
            QueryPerformanceCounter(&end);
            std::printf("%.1f\n", 1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) /
                                      static_cast<double>(frequency.QuadPart));
        }
    }
    CoUninitialize();
    return 0;
}

int PrintNames() {
    CoInitialize(nullptr);
    PrintWindowTree(topWindow);
    CoUninitialize();
    return 0;
}

// The program's error box: a dialog of the program's process.
HWND ErrorBox() {
    DWORD program = 0;
    GetWindowThreadProcessId(topWindow, &program);
    for (HWND box = FindWindowExW(nullptr, nullptr, L"#32770", nullptr); box != nullptr;
         box = FindWindowExW(nullptr, box, L"#32770", nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(box, &owner);
        if (owner == program && IsWindowVisible(box)) return box;
    }
    return nullptr;
}

BOOL CALLBACK PrintMessage(HWND control, LPARAM) {
    wchar_t kind[32] = {};
    GetClassNameW(control, kind, 32);
    wchar_t text[1024] = {};
    GetWindowTextW(control, text, 1024);
    // The message is the box's one static control with text; the icon's has none.
    if (lstrcmpiW(kind, L"Static") == 0 && text[0] != L'\0') std::printf("%ls\n", text);
    return TRUE;
}

int Resize(int width, int height) {
    RECT frame{0, 0, width, height};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(topWindow, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(topWindow, GWL_EXSTYLE)));
    SetWindowPos(topWindow, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: inspect-window TITLE controls|names|error|dismiss|answers N|resize W H|close\n");
        return 2;
    }
    const std::wstring command = argv[2];
    // A program that answers its command line with a box and opens no window.
    if (command == L"box" || command == L"box-dismiss") {
        const HWND box = FindWindowW(L"#32770", argv[1]);
        if (box == nullptr || !IsWindowVisible(box)) return 1;
        if (command == L"box-dismiss")
            PostMessageW(box, WM_COMMAND, IDOK, 0);
        else
            EnumChildWindows(box, PrintMessage, 0);
        return 0;
    }
    topWindow = FindWindowW(L"GameOfLifeForm", argv[1]);
    if (topWindow == nullptr) return 1;
    if (command == L"close") {
        PostMessageW(topWindow, WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    }
    if (command == L"names") return PrintNames();
    if (command == L"answers" && argc == 4) return PrintAnswerTimes(_wtoi(argv[3]));
    if (command == L"resize" && argc == 5) return Resize(_wtoi(argv[3]), _wtoi(argv[4]));
    if (command == L"error" || command == L"dismiss") {
        const HWND box = ErrorBox();
        if (box == nullptr) return 1;
        if (command == L"dismiss")
            PostMessageW(box, WM_COMMAND, IDOK, 0);
        else
            EnumChildWindows(box, PrintMessage, 0);
        return 0;
    }
    EnumChildWindows(topWindow, PrintControl, 0);
    return 0;
}
