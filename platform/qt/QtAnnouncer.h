#pragma once

#include <QObject>
#include <QString>

class QWidget;

// The form's short messages for screen readers (FormPeer::Announce). Orca 43 fails on Qt 6.4's
// description changes, but speaks a notification as it is shown: each message is a notification
// of the window, shown anew, which no one sees and which takes no focus.
class QtAnnouncer : public QObject {
    Q_OBJECT

public:
    explicit QtAnnouncer(QWidget& form);
    void Announce(const QString& text);
    QString Text() const { return text_; }
    QWidget* Form() const;

private:
    QString text_;
};
