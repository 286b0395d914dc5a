#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/Backend.h"

// What every Qt peer has: its widget. Tests and the accessibility layer reach the widget here.
class QtPeerBase {
public:
    virtual ~QtPeerBase() = default;
    virtual QWidget* Widget() const = 0;
};

// A native control as one Qt widget, for any of the child peer interfaces, named for screen readers
// through the widget. The peer owns its widget; a parent that goes first takes the widget with it,
// which the guarded pointer notices.
template <class Interface>
class QtPeer : public Interface, public AccessiblePeer, public QtPeerBase {
public:
    explicit QtPeer(QWidget* widget) : widget_(widget) {}
    ~QtPeer() override { delete widget_.data(); }
    QtPeer(const QtPeer&) = delete;
    QtPeer& operator=(const QtPeer&) = delete;

    QWidget* Widget() const override { return widget_.data(); }
    void SetBounds(const TRect& bounds) override {
        widget_->setGeometry(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    }
    void SetVisible(bool visible) override { widget_->setVisible(visible); }
    void SetFont(const TFont& font) override;
    void SetColor(TColor colour) override;
    void SetAccessibleName(const std::string& name) override {
        widget_->setAccessibleName(QString::fromStdString(name));
    }

private:
    QPointer<QWidget> widget_;
};

// The font and palette of a widget from the control's font and colour. A frame that shows the
// picture through takes the colour for its own drawing only, and fills nothing.
void ApplyFont(QWidget& widget, const TFont& font);
void ApplyColour(QWidget& widget, TColor colour, bool fillsBackground);

template <class Interface>
void QtPeer<Interface>::SetFont(const TFont& font) {
    ApplyFont(*widget_, font);
}

template <class Interface>
void QtPeer<Interface>::SetColor(TColor colour) {
    ApplyColour(*widget_, colour, true);
}

// The widget of a windowed control, or null.
QWidget* QtWidgetOf(const ControlPeer* peer);
