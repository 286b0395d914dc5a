#pragma once

#include <vector>

#include "platform/Classes.h"
#include "platform/Graphics.h"

class TButton;
class TForm;
class TRadioGroup;

// How the window tests act as a user and read the screen. Each backend has its own file, so the
// tests themselves are the same on every backend.
namespace UserInput {

// Before the application starts.
void Prepare();
// A click on the button with the mouse; its handler runs before this returns.
void Click(TButton& button);
// A click on an item of the radio group.
void ChooseItem(TRadioGroup& group, int item);

// DoubleClick is the second press of a double click, as the window system reports it.
enum class MouseAction { Press, Release, DoubleClick, Move };
// A mouse event at a point of the form's client area, in design pixels.
void Mouse(TForm& form, MouseAction action, TPoint at, TMouseButton button = mbLeft);

// What the screen shows of the form's client area inside area, as colours row by row.
std::vector<TColor> Shown(TForm& form, const TRect& area);

}  // namespace UserInput
