#pragma once

#include <QWidget>

class TForm;

// The form's client area on screen. It shows the form's picture as it stands; the windowed
// controls are its children, above the picture. Mouse presses go to the graphic controls.
class FormWidget : public QWidget {
    Q_OBJECT

public:
    explicit FormWidget(TForm& form);
    TForm& Form() const { return form_; }
    // Brings the screen up to date with the picture and the windowed controls, if a frame is due
    // or now is set.
    void ShowPendingChanges(bool now);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void MouseDown(QMouseEvent* event, bool doubleClick);

    TForm& form_;
    bool updateHeldBack_ = false;
};
