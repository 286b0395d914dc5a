/*
 * Hands the parent to QGroupBox; the peer stays null until SetPeer.
 */
#include "platform/qt/GroupBoxWidget.h"

GroupBoxWidget::GroupBoxWidget(QWidget* parent) : QGroupBox(parent) {}
