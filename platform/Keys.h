#pragma once

#include <functional>

#include "platform/Classes.h"

// A key that went down: Key is a Windows virtual-key code, 'A' to 'Z' for the letter keys, '0' to
// '9' for the digits, the others as below.
using TKeyEvent = std::function<void(TObject* Sender, int Key, TShiftState Shift)>;

// The keys of TKeyEvent that are not letters or digits, by their Windows virtual-key codes.
constexpr int vkReturn = 0x0D;
constexpr int vkSpace = 0x20;
constexpr int vkEnd = 0x23;
constexpr int vkHome = 0x24;
constexpr int vkLeft = 0x25;
constexpr int vkUp = 0x26;
constexpr int vkRight = 0x27;
constexpr int vkDown = 0x28;

// The keys a focus stop keeps for itself (see FocusStopPeer), with or without modifiers; every
// other key does what it does while a button has the focus.
constexpr bool FocusStopKeeps(int key) { return key == vkReturn || key == vkSpace || (key >= vkEnd && key <= vkDown); }
