#include "TLabel.h"

#include <QPainter>

#include "FontMapping.h"

TLabel::TLabel(TComponent* owner, TWinControl* parent) : TGraphicControl(owner, parent) {}

void TLabel::Paint(QPainter& painter) const {
    const QRect box(bounds_.Left, bounds_.Top, bounds_.Width(), bounds_.Height());
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.fillRect(box, ToQColor(color_));
    painter.setFont(ToQFont(font_));
    painter.setPen(ToQColor(font_.Color));
    const int flags = Qt::AlignLeft | Qt::AlignTop | (wordWrap_ ? Qt::TextWordWrap : Qt::TextSingleLine);
    painter.drawText(box, flags, QString::fromStdString(caption_));
    painter.restore();
}
