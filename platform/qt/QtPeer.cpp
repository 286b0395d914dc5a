#include "platform/qt/QtPeer.h"

#include <QPalette>

#include "platform/qt/FontMapping.h"

void ApplyFont(QWidget& widget, const TFont& font) {
    widget.setFont(ToQFont(font));
    // Captions use the window text colour and some styles draw group titles in the text colour;
    // buttons keep the button text colour, as standard buttons do.
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, ToQColor(font.Color));
    palette.setColor(QPalette::Text, ToQColor(font.Color));
    widget.setPalette(palette);
}

void ApplyColour(QWidget& widget, TColor colour, bool fillsBackground) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, ToQColor(colour));
    widget.setPalette(palette);
    widget.setAutoFillBackground(fillsBackground);
}

QWidget* QtWidgetOf(const ControlPeer* peer) {
    const auto* qt = dynamic_cast<const QtPeerBase*>(peer);
    return qt != nullptr ? qt->Widget() : nullptr;
}
