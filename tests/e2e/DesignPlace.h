#pragma once

#include <QRect>
#include <string>

// Where a control of the main window's design lies in the window's client area: its own place
// plus the places of the groups it sits in. The window is shown at its designed size and scale.
QRect DesignPlace(const std::string& name);
