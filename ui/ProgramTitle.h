#pragma once

// The program's title: the window caption, the error box caption and the launcher name.
inline constexpr const char* ProgramTitle = "Game of Life";
