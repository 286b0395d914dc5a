#pragma once

#include <QGroupBox>

class TWinControl;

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
