/*
 * Translates Qt's input values; a button other than right or middle counts as left.
 */
#include "platform/qt/InputMapping.h"

TMouseButton ToMouseButton(Qt::MouseButton button) {
    if (button == Qt::RightButton) return mbRight;
    if (button == Qt::MiddleButton) return mbMiddle;
    return mbLeft;
}

TShiftState ToShiftState(Qt::KeyboardModifiers keys) {
    // Shift and Ctrl together give ssShift | ssCtrl; Meta adds nothing.
    TShiftState shift = 0;
    if (keys & Qt::ShiftModifier) shift |= ssShift;
    if (keys & Qt::AltModifier) shift |= ssAlt;
    if (keys & Qt::ControlModifier) shift |= ssCtrl;
    return shift;
}
