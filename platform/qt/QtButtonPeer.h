#pragma once

#include <QPushButton>

#include "platform/qt/QtPeer.h"

class ButtonEvents;

// A standard push button; its clicks click the control.
class QtButtonPeer : public QtPeer<CaptionedPeer> {
public:
    QtButtonPeer(ButtonEvents& button, QWidget* parent);
    void SetCaption(const std::string& caption) override;

private:
    QPushButton* Button() const { return static_cast<QPushButton*>(Widget()); }
};
