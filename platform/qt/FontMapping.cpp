/*
 * Translates the program's fonts and colours into Qt's.
 */
#include "platform/qt/FontMapping.h"

QString MappedFamily(const std::string& family) {
    if (family == "MS Sans Serif") return QStringLiteral("Liberation Sans");
    return QString::fromStdString(family);
}

QFont ToQFont(const TFont& font) {
    QFont result(MappedFamily(font.Name));
    result.setPixelSize(font.Height);
    result.setStyleStrategy(QFont::NoAntialias);
    result.setHintingPreference(QFont::PreferFullHinting);
    return result;
}

// Red is the low byte and blue the third: 0xFF8040 gives red 0x40, green 0x80, blue 0xFF.
QColor ToQColor(TColor colour) { return QColor(colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF); }
