/*
 * Puts a QPushButton behind a control and forwards its clicks to the captured ButtonEvents, which
 * must stay valid while the widget lives.
 */
#include "platform/qt/QtButtonPeer.h"

#include "platform/Backend.h"

QtButtonPeer::QtButtonPeer(ButtonEvents& button, QWidget* parent) : QtPeer(new QPushButton(parent)) {
    QObject::connect(Button(), &QPushButton::clicked, Button(), [&button] { button.Click(); });
}

void QtButtonPeer::SetCaption(const std::string& caption) { Button()->setText(QString::fromStdString(caption)); }
