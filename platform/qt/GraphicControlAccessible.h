#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>
#include <cstddef>

struct GraphicDescription;

// What assistive technology sees of a graphic control: it has no widget, so it is what the form
// describes of it. It names the control by its place among the graphic controls on its container,
// so it goes invalid, rather than dangling, once that place is gone.
class GraphicControlAccessible : public QAccessibleInterface {
public:
    GraphicControlAccessible(QWidget* container, std::size_t index);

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
    // The description, or null once it is gone.
    const GraphicDescription* Description() const;

    QPointer<QWidget> container_;
    std::size_t index_;
};
