#pragma once

#include <QPoint>
#include <QRect>
#include <Qt>

class QWidget;
class TControl;

// Mouse input to Form1 as a window system delivers it, each event counted as delivered before it
// is, since a run it starts goes on handling rounds that read the count.
class SoakInput {
public:
    explicit SoakInput(long& delivered) : delivered_(delivered) {}

    static QWidget* MainWidget();
    // Where a control lies in the form's client area.
    static QRect FormRect(const TControl& control);
    static QRect WorldArea();
    static QRect PlotArea();

    // To the form itself, whatever lies under the point.
    void ClickForm(QPoint at, int button, Qt::KeyboardModifiers keys);
    void DoubleClickForm(QPoint at);
    // To the widget under the point of the form.
    void Press(QPoint at, int button);
    void Move(QPoint at);
    void Release(QPoint at, int button);

private:
    QWidget* Target(QPoint at, QPoint& local) const;

    long& delivered_;
    QWidget* grab_ = nullptr;  // the widget that took the last press
};
