#include "platform/qt/QtFormPeer.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <optional>
#include <utility>

#include "platform/Backend.h"
#include "platform/qt/FontMapping.h"
#include "platform/qt/GroupBoxWidget.h"
#include "platform/qt/InputMapping.h"
#include "platform/qt/QtAnnouncer.h"
#include "platform/qt/QtFocusStop.h"

namespace {

// The picture's pixels as a Qt image, without copying them.
QImage ImageOf(const Picture& picture) {
    return QImage(reinterpret_cast<const uchar*>(picture.Row(0)), picture.Width(), picture.Height(),
                  static_cast<qsizetype>(picture.Stride() * sizeof(Picture::Pixel)), QImage::Format_RGB32);
}

TShiftState ToShiftState(const QMouseEvent& event, bool doubleClick) {
    TShiftState shift = ToShiftState(event.modifiers());
    const Qt::MouseButtons buttons = event.buttons() | event.button();
    if (buttons & Qt::LeftButton) shift |= ssLeft;
    if (buttons & Qt::RightButton) shift |= ssRight;
    if (buttons & Qt::MiddleButton) shift |= ssMiddle;
    if (doubleClick) shift |= ssDouble;
    return shift;
}

// The commands by the platform's standard keys for them, which Qt knows for each platform: Ctrl+C,
// Ctrl+Insert and the Copy key on X11, Cmd+C on a Mac, and so on.
constexpr std::pair<QKeySequence::StandardKey, FormCommand> StandardCommands[] = {
    {QKeySequence::Copy, FormCommand::Copy},
    {QKeySequence::Paste, FormCommand::Paste},
    {QKeySequence::Open, FormCommand::Open},
    {QKeySequence::Save, FormCommand::Save},
};

// The clipboard's text, whole, or nothing when it holds no text.
std::optional<std::string> ClipboardText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText()) return std::nullopt;
    return data->text().toStdString();
}

// The local files among the dropped data's URLs, as UTF-8 paths.
std::vector<std::string> LocalFiles(const QMimeData* data) {
    std::vector<std::string> files;
    if (data == nullptr) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) files.push_back(url.toLocalFile().toStdString());
    return files;
}

}  // namespace

QtFormPeer::QtFormPeer(FormEvents& form) : form_(form), announcer_(new QtAnnouncer(*this)) {
    // The picture covers the whole client area, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
}

// The focus stop goes first: the window hides as it goes, which moves the focus out of the stop,
// and the stop would report that to a form that is already gone.
QtFormPeer::~QtFormPeer() { delete focusStop_; }

std::vector<const GraphicDescription*> QtFormPeer::GraphicsOn(const QWidget* container) {
    std::vector<const GraphicDescription*> graphics;
    const QtFormPeer* form = nullptr;
    for (const QWidget* widget = container; widget != nullptr && form == nullptr; widget = widget->parentWidget())
        form = qobject_cast<const QtFormPeer*>(widget);
    // The form's own graphic controls lie on its peer, a group's on the group's.
    const ControlPeer* peer = form == container ? form : nullptr;
    if (const auto* group = qobject_cast<const GroupBoxWidget*>(container)) peer = group->Peer();
    if (form == nullptr || peer == nullptr) return graphics;
    for (const GraphicDescription& graphic : form->graphics_)
        if (graphic.Parent == peer) graphics.push_back(&graphic);
    return graphics;
}

void QtFormPeer::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void QtFormPeer::SetFont(const TFont& font) { ApplyFont(*this, font); }

void QtFormPeer::ShowFrame(const std::vector<TRect>& boxes) {
    for (const TRect& box : boxes) update(box.Left, box.Top, box.Width(), box.Height());
    if (!updateHeldBack_) {
        // The update request the boxes post, with the edit boxes written just before, goes through.
        frameOpen_ = true;
        return;
    }
    // Qt posts no other request while one is held back, so the held one is handled now.
    updateHeldBack_ = false;
    QEvent update(QEvent::UpdateRequest);
    QWidget::event(&update);
}

bool QtFormPeer::event(QEvent* event) {
    if (event->type() == QEvent::UpdateRequest) {
        if (!frameOpen_) {
            updateHeldBack_ = true;
            form_.RepaintHeldBack();
            return true;
        }
        frameOpen_ = false;
    }
    return QWidget::event(event);
}

void QtFormPeer::SetTabChain(const std::vector<ControlPeer*>& chain) {
    std::vector<QWidget*> widgets;
    for (const ControlPeer* peer : chain) {
        QWidget* widget = QtWidgetOf(peer);
        if (widget == nullptr) continue;
        if (widget->focusPolicy() & Qt::TabFocus) {
            widgets.push_back(widget);
            continue;
        }
        // A radio group hands the focus to its buttons.
        for (QWidget* inner : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (inner->focusPolicy() & Qt::TabFocus) widgets.push_back(inner);
    }
    for (std::size_t i = 1; i < widgets.size(); ++i) QWidget::setTabOrder(widgets[i - 1], widgets[i]);
    lastInChain_ = widgets.empty() ? nullptr : widgets.back();
}

void QtFormPeer::SetFocusStop(const TRect&, const std::string& name, const FocusGrid& grid) {
    // The stop follows the tab chain's last widget; the chain is a ring, so Shift+Tab from the
    // first reaches it too.
    if (focusStop_ == nullptr) focusStop_ = new QtFocusStop(*this, form_);
    focusStop_->SetGrid(grid, QString::fromStdString(name));
    if (lastInChain_ != nullptr) QWidget::setTabOrder(lastInChain_, focusStop_);
    focusStop_->show();
}

void QtFormPeer::SetFocusItem(const FocusItem& item) {
    if (focusStop_ != nullptr) focusStop_->SetItem(item);
}

void QtFormPeer::Announce(const std::string& text) { announcer_->Announce(QString::fromStdString(text)); }

void QtFormPeer::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Without smooth transformation a picture scaled for a dense screen keeps its square pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const Picture& picture = form_.ClientPicture();
    const QImage image = ImageOf(picture);
    const QRect area = event->rect();
    const QRect shown = area.intersected(image.rect());
    if (!shown.isEmpty()) painter.drawImage(shown, image, shown);
    if (devicePixelRatioF() != 1.0 && !shown.isEmpty()) PaintSharpText(painter, image, shown);
    const QRegion outside = QRegion(area).subtracted(QRegion(image.rect()));
    for (const QRect& rect : outside) painter.fillRect(rect, QColor::fromRgb(Picture::ToPixel(form_.Color())));
}

void QtFormPeer::PaintSharpText(QPainter& painter, const QImage& image, const QRect& area) {
    const Picture& picture = form_.ClientPicture();
    const auto runs = picture.TextOver({area.left(), area.top(), area.right() + 1, area.bottom() + 1});
    for (const TextRun& run : runs) {
        const QRect box(run.Box.Left, run.Box.Top, run.Box.Width(), run.Box.Height());
        painter.save();
        painter.setClipRect(box);
        painter.fillRect(box, ToQColor(run.Background));
        // The painter scales to the device, so the glyphs are drawn at its resolution; smoothed, as
        // Qt's own widgets beside them are.
        QFont font = ToQFont(run.Font);
        font.setStyleStrategy(QFont::PreferAntialias);
        painter.setFont(font);
        painter.setPen(ToQColor(run.Font.Color));
        // Each character starts where it starts in the picture, so the line keeps its width there.
        const QFontMetrics metrics(ToQFont(run.Font));
        const QString text = QString::fromStdString(run.Text);
        for (qsizetype i = 0; i < text.size(); ++i)
            painter.drawText(run.X + metrics.horizontalAdvance(text.left(i)), run.Y + metrics.ascent(), text.mid(i, 1));
        painter.restore();
        for (const TRect& over : run.Overdrawn) {
            const QRect pixels(over.Left, over.Top, over.Width(), over.Height());
            painter.drawImage(pixels, image, pixels);
        }
    }
}

void QtFormPeer::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    form_.Shown();
}

void QtFormPeer::closeEvent(QCloseEvent* event) {
    if (form_.CloseRequested())
        QWidget::closeEvent(event);
    else
        event->ignore();
}

void QtFormPeer::mousePressEvent(QMouseEvent* event) { MouseDown(event, false); }

void QtFormPeer::mouseDoubleClickEvent(QMouseEvent* event) { MouseDown(event, true); }

void QtFormPeer::MouseDown(QMouseEvent* event, bool doubleClick) {
    const QPointF point = PressPosition(*event);
    form_.MouseDown(ToMouseButton(event->button()), ToShiftState(*event, doubleClick), point.x(), point.y());
}

QPointF QtFormPeer::PressPosition(const QMouseEvent& event) const {
    // The position stays fractional: on a scaled screen the form finds the pixel it lies in. The
    // widget's own position is rounded to a whole logical pixel on its way from the window, where
    // a press in the right half of a pixel would land in the next one; the window's keeps what the
    // window system said (a device pixel on X11, a fraction of a logical pixel on Wayland).
    return mapFrom(window(), event.scenePosition());
}

void QtFormPeer::keyPressEvent(QKeyEvent* event) {
    // Only keys that the focused widget left reach the window: an edit box keeps its copy and paste.
    for (const auto& [keys, command] : StandardCommands) {
        if (!event->matches(keys)) continue;
        form_.CommandRaised(command, command == FormCommand::Paste ? ClipboardText() : std::nullopt);
        return;
    }
    QWidget::keyPressEvent(event);
}

void QtFormPeer::dragEnterEvent(QDragEnterEvent* event) {
    if (!LocalFiles(event->mimeData()).empty()) event->acceptProposedAction();
}

void QtFormPeer::dropEvent(QDropEvent* event) {
    const std::vector<std::string> files = LocalFiles(event->mimeData());
    if (files.empty()) return;
    event->acceptProposedAction();
    form_.FilesDropped(files);
}
