#include "platform/qt/GroupBoxWidget.h"

GroupBoxWidget::GroupBoxWidget(const TWinControl& control, QWidget* parent) : QGroupBox(parent), control_(control) {}
