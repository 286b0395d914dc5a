#pragma once

#include "platform/win32/WindowsApi.h"

#include <optional>
#include <string>

// The common open and save dialogs (COMDLG32), modal over owner, offering pattern files and all
// files: the full path the user chose, in UTF-8, or nothing when the user cancelled.
std::optional<std::string> OpenPatternDialog(HWND owner);
// Proposes suggestedName, adds .rle to a name without an extension and asks before replacing a file.
std::optional<std::string> SavePatternDialog(HWND owner, const std::string& suggestedName);
