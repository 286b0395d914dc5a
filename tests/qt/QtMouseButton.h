#pragma once

#include <Qt>

#include "platform/Classes.h"

// The Qt button that gives a press of the shared layer's button, for the tests that press.
inline Qt::MouseButton QtMouseButton(TMouseButton button) {
    switch (button) {
        case mbRight: return Qt::RightButton;
        case mbMiddle: return Qt::MiddleButton;
        default: return Qt::LeftButton;
    }
}
