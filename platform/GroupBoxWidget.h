#pragma once

#include <QGroupBox>

class TWinControl;

// A group frame that also paints the graphic controls placed in it, over its own frame.
class GroupBoxWidget : public QGroupBox {
    Q_OBJECT

public:
    GroupBoxWidget(TWinControl& control, QWidget* parent);
    const TWinControl& Control() const { return control_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TWinControl& control_;
};
