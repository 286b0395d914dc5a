#pragma once

#include "platform/qt/QtPeer.h"

// The group frame of a group box.
class QtGroupBoxPeer : public QtPeer<CaptionedPeer> {
public:
    explicit QtGroupBoxPeer(QWidget* parent);
    void SetCaption(const std::string& caption) override;
    void SetColor(TColor colour) override;
};
