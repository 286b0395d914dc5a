/*
 * Runs the callback from Qt's event loop once after each Start; starting again while pending
 * restarts the wait.
 */
#include "platform/qt/QtTimerPeer.h"

QtTimerPeer::QtTimerPeer(std::function<void()> fire) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(fire));
}

void QtTimerPeer::Start(int milliseconds) { timer_.start(milliseconds); }

void QtTimerPeer::Stop() { timer_.stop(); }
