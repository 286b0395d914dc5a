#include "platform/qt/ScreenReaderCalls.h"

#include <QCoreApplication>
#include <QDBusVirtualObject>
#include <QEvent>
#include <algorithm>

ScreenReaderCalls::ScreenReaderCalls() { qApp->installEventFilter(this); }

ScreenReaderCalls::~ScreenReaderCalls() {
    if (qApp != nullptr) qApp->removeEventFilter(this);
}

bool ScreenReaderCalls::eventFilter(QObject* watched, QEvent* event) {
    // A call to a virtual D-Bus object arrives as a meta-call event for it; the program has no
    // virtual D-Bus objects of its own, so these are the accessibility bridge's.
    if (event->type() == QEvent::MetaCall && qobject_cast<QDBusVirtualObject*>(watched) != nullptr &&
        std::find(receivers_.begin(), receivers_.end(), watched) == receivers_.end())
        receivers_.emplace_back(watched);
    return false;
}

void ScreenReaderCalls::Answer() {
    std::erase_if(receivers_, [](const QPointer<QObject>& receiver) { return receiver.isNull(); });
    for (std::size_t i = 0; i < receivers_.size(); ++i)
        QCoreApplication::sendPostedEvents(receivers_[i].data(), QEvent::MetaCall);
}
