#include "platform/win32/WindowsApi.h"

#include <shellapi.h>

#include <string>
#include <vector>

#include "platform/win32/Utf16.h"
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

}  // namespace

// The entry on Windows, doing what main does on the other systems.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return RunProgram(Arguments()); }
