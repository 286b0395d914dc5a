#pragma once

#include <Qt>

#include "platform/Classes.h"

// Qt's buttons and modifier keys as the shared layer names them.
TMouseButton ToMouseButton(Qt::MouseButton button);
TShiftState ToShiftState(Qt::KeyboardModifiers keys);
