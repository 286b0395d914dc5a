#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <vector>

// A windowed control that paints graphic controls: besides its child widgets it reports one
// accessible child for each graphic control its form describes on it, after the widgets, which
// lie above them.
class ContainerAccessible : public QAccessibleWidget {
public:
    ContainerAccessible(QWidget* widget, QAccessible::Role role);
    ~ContainerAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    // The child on top at a point of the screen: widgets lie above the graphic controls, and among
    // either kind a later one above an earlier one.
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    int WidgetChildCount() const { return QAccessibleWidget::childCount(); }
    std::size_t GraphicCount() const;

    // The graphic children are made on first use and stay registered until this interface goes.
    mutable std::vector<QAccessible::Id> graphicIds_;
};
