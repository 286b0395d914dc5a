#pragma once

#include <QColor>
#include <QFont>

#include "platform/Graphics.h"

// The designed font families are Windows fonts; this machine draws them with metric-compatible ones.
QString MappedFamily(const std::string& family);

// Text drawn into the window's picture is not antialiased, so that its pixels are the same on
// every machine and every drawing of the same text covers the same pixels.
QFont ToQFont(const TFont& font);

QColor ToQColor(TColor colour);
