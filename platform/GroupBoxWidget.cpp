/*
 * Draws the group's own frame first, then its visible graphic controls in list order, clipped to
 * the area Qt wants repainted.
 */
#include "GroupBoxWidget.h"

#include <QPaintEvent>
#include <QPainter>

#include "TWinControl.h"

GroupBoxWidget::GroupBoxWidget(TWinControl& control, QWidget* parent) : QGroupBox(parent), control_(control) {}

void GroupBoxWidget::paintEvent(QPaintEvent* event) {
    QGroupBox::paintEvent(event);
    QPainter painter(this);
    painter.setClipRect(event->rect());
    for (const TGraphicControl* graphic : control_.Graphics())
        if (graphic->Visible()) graphic->Paint(painter);
}
