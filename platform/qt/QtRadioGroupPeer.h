#pragma once

#include <QButtonGroup>
#include <QGroupBox>

#include "platform/qt/QtPeer.h"

class RadioGroupEvents;

// A group frame of radio buttons, one item per row; the user's choice becomes the control's index.
class QtRadioGroupPeer : public QtPeer<RadioGroupPeer> {
public:
    QtRadioGroupPeer(RadioGroupEvents& group, QWidget* parent);
    void SetCaption(const std::string& caption) override;
    void SetBounds(const TRect& bounds) override;
    void SetFont(const TFont& font) override;
    void SetColor(TColor colour) override;
    void SetItems(const std::vector<std::string>& items) override;
    void SetItemIndex(int index) override;

private:
    QGroupBox* Frame() const { return static_cast<QGroupBox*>(Widget()); }
    // Stacks the items evenly in the space below the caption.
    void Arrange();

    QButtonGroup* buttons_;
};
