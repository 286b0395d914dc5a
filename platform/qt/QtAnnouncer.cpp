/*
 * Delivers a message by storing its text and then reporting an accessible object as shown, whose
 * name is read back from that text. The form is the announcer's QObject parent, so it deletes the
 * announcer, and also the notification's parent for screen readers.
 */
#include "platform/qt/QtAnnouncer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

namespace {

class NotificationAccessible : public QAccessibleObject {
public:
    explicit NotificationAccessible(QtAnnouncer* announcer) : QAccessibleObject(announcer) {}

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Announcer()->Form()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? Announcer()->Text() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QtAnnouncer* Announcer() const { return static_cast<QtAnnouncer*>(object()); }
};

}  // namespace

QtAnnouncer::QtAnnouncer(QWidget& form) : QObject(&form) {
    // Registering hands the interface to QAccessible, which owns it from here and finds it when
    // asked about the announcer.
    QAccessible::registerAccessibleInterface(new NotificationAccessible(this));
}

QWidget* QtAnnouncer::Form() const { return static_cast<QWidget*>(parent()); }

void QtAnnouncer::Announce(const QString& text) {
    // Set before the event goes out, since a reader may ask for the name in answer to it.
    text_ = text;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
