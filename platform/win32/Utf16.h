#pragma once

#include <string>

// The shared classes hold text as UTF-8; the Windows API takes UTF-16.
std::wstring Utf16(const std::string& text);
std::string Utf8(const std::wstring& text);
