/*
 * Builds two accelerator tables from one key list and turns the WM_COMMAND they cause back into a
 * FormCommand. Translate picks the table for a key message; the system then sends the form a
 * command whose identifier IdOf made, and CommandOf looks that identifier up in the same list.
 */
#include "platform/win32/Win32Accelerators.h"

#include <vector>

namespace {

// Command identifiers of our own, clear of the controls' (which Windows numbers from 0).
constexpr WORD FirstId = 0x7100;

// CommandOf compares against this same sum, so the two always agree: a command with the value 2
// gets 0x7102.
constexpr WORD IdOf(FormCommand command) { return static_cast<WORD>(FirstId + static_cast<WORD>(command)); }

struct Key {
    BYTE Flags;
    WORD VirtualKey;
    FormCommand Command;
};

constexpr Key Keys[] = {
    {FVIRTKEY | FCONTROL, 'C', FormCommand::Copy},  {FVIRTKEY | FCONTROL, VK_INSERT, FormCommand::Copy},
    {FVIRTKEY | FCONTROL, 'V', FormCommand::Paste}, {FVIRTKEY | FSHIFT, VK_INSERT, FormCommand::Paste},
    {FVIRTKEY | FCONTROL, 'O', FormCommand::Open},  {FVIRTKEY | FCONTROL, 'S', FormCommand::Save},
};

bool IsClipboardCommand(FormCommand command) { return command == FormCommand::Copy || command == FormCommand::Paste; }

// With the clipboard keys the table has six entries; without them only Ctrl+O and Ctrl+S remain.
HACCEL CreateTable(bool withClipboard) {
    std::vector<ACCEL> table;
    for (const Key& key : Keys)
        if (withClipboard || !IsClipboardCommand(key.Command))
            table.push_back({key.Flags, key.VirtualKey, IdOf(key.Command)});
    return CreateAcceleratorTableW(table.data(), static_cast<int>(table.size()));
}

}  // namespace

Win32Accelerators::Win32Accelerators() : all_(CreateTable(true)), withoutClipboard_(CreateTable(false)) {}

Win32Accelerators::~Win32Accelerators() {
    DestroyAcceleratorTable(withoutClipboard_);
    DestroyAcceleratorTable(all_);
}

bool Win32Accelerators::Translate(HWND form, MSG& message, bool clipboardKept) const {
    return TranslateAcceleratorW(form, clipboardKept ? withoutClipboard_ : all_, &message) != 0;
}

std::optional<FormCommand> Win32Accelerators::CommandOf(WPARAM wParam, LPARAM lParam) {
    // An accelerator's WM_COMMAND has 1 in the high word and no control.
    if (HIWORD(wParam) != 1 || lParam != 0) return std::nullopt;
    // Copy and Paste are each listed twice under one identifier, so the first match is enough.
    for (const Key& key : Keys)
        if (LOWORD(wParam) == IdOf(key.Command)) return key.Command;
    return std::nullopt;
}
