#pragma once

#include "platform/qt/QtPeer.h"

class TWinControl;

// The group frame of a group box.
class QtGroupBoxPeer : public QtPeer<CaptionedPeer> {
public:
    QtGroupBoxPeer(const TWinControl& group, QWidget* parent);
    void SetCaption(const std::string& caption) override;
    void SetColor(TColor colour) override;
};
