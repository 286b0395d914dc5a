#include "platform/win32/WindowsApi.h"

#include <shellapi.h>

#include <string>
#include <vector>

#include "platform/win32/BoxText.h"
#include "platform/win32/Utf16.h"
#include "ui/ProgramTitle.h"
#include "ui/RunProgram.h"

namespace {

// The command line's arguments after the program's own name, in UTF-8 as main gets them elsewhere.
std::vector<std::string> Arguments() {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr) return {};
    std::vector<std::string> result;
    for (int i = 1; i < count; ++i) result.push_back(Utf8(arguments[i]));
    LocalFree(arguments);
    return result;
}

// A Windows program has no console: what a terminal would show goes into a message box. The error
// box of a file that cannot be loaded says all there is, so it is not shown twice.
ProgramOutput MessageBoxes() {
    const auto box = [](UINT icon) {
        return [icon](const std::string& text) {
            MessageBoxW(nullptr, BoxText(text, MessageBoxTextWidth()).c_str(), Utf16(ProgramTitle).c_str(), MB_OK | icon);
        };
    };
    return {.Inform = box(MB_ICONINFORMATION), .Complain = box(MB_ICONERROR), .Echo = [](const std::string&) {}};
}

}  // namespace

// The entry on Windows, doing what main does on the other systems.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return RunProgram(Arguments(), MessageBoxes()); }
