#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

#include "platform/Backend.h"
#include "platform/qt/QtPeer.h"

class FormEvents;
class QtAnnouncer;
class QtFocusStop;
class QImage;
class QPainter;

// The form's client area on screen. It shows the form's picture as it stands; the windowed
// controls are its children, above the picture. Mouse presses go to the form, and so do local
// files dropped on the window; the standard keys of copy, paste, open and save that no child kept
// for itself raise the form's commands (CopyLink has no key here: the desktop has no address).
class QtFormPeer : public QWidget, public FormPeer, public FocusStopPeer, public QtPeerBase {
    Q_OBJECT

public:
    explicit QtFormPeer(FormEvents& form);
    ~QtFormPeer() override;
    // The descriptions of the graphic controls that lie on the widget of a form or a group, in
    // their order, as the form last described them.
    static std::vector<const GraphicDescription*> GraphicsOn(const QWidget* container);
    QWidget* Widget() const override { return const_cast<QtFormPeer*>(this); }

    void SetVisible(bool visible) override { setVisible(visible); }
    void SetCaption(const std::string& caption) override;
    void SetFont(const TFont& font) override;
    void SetClientSize(int width, int height) override { resize(width, height); }
    Picture::Pixel* PictureMemory(int, int) override { return nullptr; }
    void Show() override { show(); }
    void Close() override { close(); }
    bool Showing() const override { return isVisible(); }
    void ShowFrame(const std::vector<TRect>& boxes) override;
    void SetTabChain(const std::vector<ControlPeer*>& chain) override;
    void SetFocusStop(const TRect& bounds, const std::string& name, const FocusGrid& grid) override;
    void SetFocusItem(const FocusItem& item) override;
    void DescribeGraphics(const std::vector<GraphicDescription>& graphics) override { graphics_ = graphics; }
    void Announce(const std::string& text) override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void MouseDown(QMouseEvent* event, bool doubleClick);
    QPointF PressPosition(const QMouseEvent& event) const;
    // The picture's text over its pixels at the device's resolution, inside the area.
    void PaintSharpText(QPainter& painter, const QImage& image, const QRect& area);

    FormEvents& form_;
    std::vector<GraphicDescription> graphics_;
    // Qt asks to repaint the window after each change of any widget on it; between display frames
    // the request waits, and the next frame lets one through.
    bool frameOpen_ = true;
    bool updateHeldBack_ = false;
    QtFocusStop* focusStop_ = nullptr;  // a child widget, owned by Qt
    QtAnnouncer* announcer_;            // a child object, owned by Qt
    QPointer<QWidget> lastInChain_;
};
