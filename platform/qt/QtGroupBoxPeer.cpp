/*
 * Builds the group's frame and registers the peer with it, so that QtFormPeer::GraphicsOn can
 * match graphic controls to this group.
 */
#include "platform/qt/QtGroupBoxPeer.h"

#include "platform/qt/GroupBoxWidget.h"

QtGroupBoxPeer::QtGroupBoxPeer(QWidget* parent) : QtPeer(new GroupBoxWidget(parent)) {
    static_cast<GroupBoxWidget*>(Widget())->SetPeer(*this);
}

void QtGroupBoxPeer::SetCaption(const std::string& caption) {
    static_cast<QGroupBox*>(Widget())->setTitle(QString::fromStdString(caption));
}

void QtGroupBoxPeer::SetColor(TColor colour) { ApplyColour(*Widget(), colour, false); }
