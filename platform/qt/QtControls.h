#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "QtPeer.h"

class TButton;
class TEdit;
class TRadioGroup;
class TTrackBar;
class TWinControl;

// The standard Qt widgets behind the windowed controls. Each reports the user's input to its
// shared control.

class QtButtonPeer : public QtPeer<ControlPeer> {
public:
    QtButtonPeer(TButton& button, QWidget* parent);
    void SetCaption(const std::string& caption) override;

private:
    QPushButton* Button() const { return static_cast<QPushButton*>(Widget()); }
};

class QtEditPeer : public QtPeer<EditPeer> {
public:
    QtEditPeer(TEdit& edit, QWidget* parent);
    void SetText(const std::string& text) override;

private:
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(Widget()); }
};

// A group frame with a caption. It fills nothing: the picture under it shows its background and
// the graphic controls inside it.
class GroupBoxWidget : public QGroupBox {
    Q_OBJECT

public:
    GroupBoxWidget(const TWinControl& control, QWidget* parent);
    const TWinControl& Control() const { return control_; }

private:
    const TWinControl& control_;
};

class QtGroupBoxPeer : public QtPeer<ControlPeer> {
public:
    QtGroupBoxPeer(const TWinControl& group, QWidget* parent);
    void SetCaption(const std::string& caption) override;
    void SetColor(TColor colour) override;
};

class QtRadioGroupPeer : public QtPeer<RadioGroupPeer> {
public:
    QtRadioGroupPeer(TRadioGroup& group, QWidget* parent);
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

class QtTrackBarPeer : public QtPeer<TrackBarPeer> {
public:
    QtTrackBarPeer(TTrackBar& bar, QWidget* parent);
    void SetRange(int min, int max) override;
    void SetPosition(int position) override;
    void SetFrequency(int frequency) override;
    // Qt styles size the thumb themselves, so the designed length is kept but not used.
    void SetThumbLength(int) override {}

private:
    QSlider* Slider() const { return static_cast<QSlider*>(Widget()); }
};
