#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>
#include <cstddef>

class TGraphicControl;
class TWinControl;

// What assistive technology sees of a graphic control: it has no widget, so it is described from
// the control that paints it. It names the control by its place among its parent's graphic
// controls, so it goes invalid, rather than dangling, once that place is gone.
class GraphicControlAccessible : public QAccessibleInterface {
public:
    GraphicControlAccessible(QWidget* container, const TWinControl& owner, std::size_t index);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    const TGraphicControl& Control() const;

    QPointer<QWidget> container_;
    const TWinControl& owner_;
    std::size_t index_;
};
