#include "platform/qt/ScreenReaderCalls.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDBusVirtualObject>
#include <QEvent>
#include <algorithm>

namespace {

// A call to a virtual D-Bus object arrives as a meta-call event for it, and the program has no
// virtual D-Bus objects of its own, so these are the bridge's (its AT-SPI objects); the reader's
// answers to the keys that Qt hands it first come to the bridge's application object, of a class
// that Qt names as all the bridge's own (QSpi...). Answering those at once lets Qt post a key
// back to its widget at once, though the key itself still waits for the iteration's end.
bool IsBridge(const QObject& object) {
    return qobject_cast<const QDBusVirtualObject*>(&object) != nullptr ||
           QByteArray(object.metaObject()->className()).startsWith("QSpi");
}

}  // namespace

ScreenReaderCalls::ScreenReaderCalls() { qApp->installEventFilter(this); }

ScreenReaderCalls::~ScreenReaderCalls() {
    if (qApp != nullptr) qApp->removeEventFilter(this);
}

bool ScreenReaderCalls::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MetaCall && IsBridge(*watched) &&
        std::find(receivers_.begin(), receivers_.end(), watched) == receivers_.end())
        receivers_.emplace_back(watched);
    return false;
}

void ScreenReaderCalls::Answer() {
    std::erase_if(receivers_, [](const QPointer<QObject>& receiver) { return receiver.isNull(); });
    for (std::size_t i = 0; i < receivers_.size(); ++i) {
        // Never null: sendPostedEvents would then deliver every object's calls.
        if (QObject* receiver = receivers_[i].data()) QCoreApplication::sendPostedEvents(receiver, QEvent::MetaCall);
    }
}
