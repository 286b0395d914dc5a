#include "platform/qt/QtBackend.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QClipboard>
#include <QFileDialog>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QStyle>
#include <chrono>
#include <thread>

#include "platform/Picture.h"
#include "platform/qt/AccessibleFactory.h"
#include "platform/qt/FontMapping.h"
#include "platform/qt/QtButtonPeer.h"
#include "platform/qt/QtEditPeer.h"
#include "platform/qt/QtFormPeer.h"
#include "platform/qt/QtGroupBoxPeer.h"
#include "platform/qt/QtRadioGroupPeer.h"
#include "platform/qt/QtTimerPeer.h"
#include "platform/qt/QtTrackBarPeer.h"

std::unique_ptr<Backend> CreateBackend() { return std::make_unique<QtBackend>(); }

QtBackend::QtBackend() {
    if (QApplication::instance() == nullptr) {
        // The program's arguments are its own (a pattern file to start with); Qt gets only a
        // program name, so that it takes none of them for an option of its own.
        static int argc = 1;
        static char name[] = "game-of-life";
        static char* argv[] = {name, nullptr};
        application_ = std::make_unique<QApplication>(argc, argv);
    }
    // Wayland's app id, by which the desktop finds the launcher entry and its icon; on X11 the
    // icon comes from the installed theme.
    QGuiApplication::setDesktopFileName(QStringLiteral(LIFE_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(LIFE_APP_ID)));
    // The design's sizes assume the compact classic look, which this style keeps readable.
    QApplication::setStyle(QStringLiteral("Windows"));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), MappedFamily("MS Sans Serif"));
    QApplication::setFont(ToQFont(TFont{}));
    // The main form ends the application itself when it is closed.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallAccessibleFactory();
    // Whatever was drawn shows on the screen before the event loop waits for more.
    idle_ = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, qApp,
                             [this] { GoingIdle(); });
    readerCalls_ = std::make_unique<ScreenReaderCalls>();
}

QtBackend::~QtBackend() { QObject::disconnect(idle_); }

namespace {

QWidget* ParentWidget(ControlPeer& parent) { return QtWidgetOf(&parent); }

// The picture's pixels as a Qt image to paint on, without copying them.
QImage PaintableImage(Picture& picture) {
    return QImage(reinterpret_cast<uchar*>(picture.Row(0)), picture.Width(), picture.Height(),
                  static_cast<qsizetype>(picture.Stride() * sizeof(Picture::Pixel)), QImage::Format_RGB32);
}

}  // namespace

std::unique_ptr<FormPeer> QtBackend::CreateFormPeer(FormEvents& form) { return std::make_unique<QtFormPeer>(form); }

std::unique_ptr<CaptionedPeer> QtBackend::CreateButtonPeer(ButtonEvents& button, ControlPeer& parent) {
    return std::make_unique<QtButtonPeer>(button, ParentWidget(parent));
}

std::unique_ptr<EditPeer> QtBackend::CreateEditPeer(EditEvents& edit, ControlPeer& parent) {
    return std::make_unique<QtEditPeer>(edit, ParentWidget(parent));
}

std::unique_ptr<CaptionedPeer> QtBackend::CreateGroupBoxPeer(ControlPeer& parent) {
    return std::make_unique<QtGroupBoxPeer>(ParentWidget(parent));
}

std::unique_ptr<RadioGroupPeer> QtBackend::CreateRadioGroupPeer(RadioGroupEvents& group, ControlPeer& parent) {
    return std::make_unique<QtRadioGroupPeer>(group, ParentWidget(parent));
}

std::unique_ptr<TrackBarPeer> QtBackend::CreateTrackBarPeer(TrackBarEvents& bar, ControlPeer& parent) {
    return std::make_unique<QtTrackBarPeer>(bar, ParentWidget(parent));
}

std::unique_ptr<TimerPeer> QtBackend::CreateTimerPeer(std::function<void()> fire) {
    return std::make_unique<QtTimerPeer>(std::move(fire));
}

TSize QtBackend::TextExtent(const TFont& font, const std::string& text) {
    const QFontMetrics metrics(ToQFont(font));
    return {metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
}

void QtBackend::DrawText(Picture& picture, const TRect& clip, int x, int y, const TFont& font,
                         const std::string& text) {
    QImage image = PaintableImage(picture);
    QPainter painter(&image);
    painter.setClipRect(clip.Left, clip.Top, clip.Width(), clip.Height());
    const QFont qfont = ToQFont(font);
    painter.setFont(qfont);
    painter.setPen(ToQColor(font.Color));
    painter.drawText(x, y + QFontMetrics(qfont).ascent(), QString::fromStdString(text));
    painter.end();
    picture.MarkDirty(clip);
}

void QtBackend::Run() { QApplication::exec(); }

void QtBackend::ProcessMessages() {
    // Events posted inside a deeply nested loop are otherwise only picked up the next time
    // something new is posted, up to a display frame later.
    ++processing_;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    --processing_;
    posted_.RunWaiting();
}

void QtBackend::Quit() {
    // exit() rather than quit(): quitting would first ask every window to close again.
    QCoreApplication::exit(0);
}

void QtBackend::Post(std::function<void()> task) {
    posted_.Push(std::move(task));
    QMetaObject::invokeMethod(
        qApp,
        [this] {
            if (processing_ == 0) posted_.RunWaiting();
        },
        Qt::QueuedConnection);
}

void QtBackend::Wait(unsigned milliseconds) {
    // The program handles nothing while it waits, but a screen reader's calls are answered within
    // a slice, as they are no input of the user's. Without one, the thread only sleeps.
    const auto end = Clock::now() + std::chrono::milliseconds(milliseconds);
    if (!QAccessible::isActive()) {
        std::this_thread::sleep_until(end);
        return;
    }
    constexpr auto slice = std::chrono::microseconds(500);
    for (auto now = Clock::now(); now < end; now = Clock::now()) {
        readerCalls_->Answer();
        std::this_thread::sleep_for(std::min<Clock::duration>(slice, end - now));
    }
}

void QtBackend::ShowError(const std::string& title, const std::string& message) {
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title), QString::fromStdString(message),
                    QMessageBox::Ok);
    box.exec();
}

void QtBackend::SetClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

namespace {

// Every format is read, compressed or not; only RLE and plain text are written.
const QString OpenFilter = QStringLiteral("Patterns (*.rle *.cells *.lif *.life *.gz);;All files (*)");
const QString SaveFilter = QStringLiteral("Patterns (*.rle *.cells);;All files (*)");

std::optional<std::string> ChosenPath(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

}  // namespace

std::optional<std::string> QtBackend::OpenFileName() {
    return ChosenPath(
        QFileDialog::getOpenFileName(QApplication::activeWindow(), QStringLiteral("Open"), QString(), OpenFilter));
}

std::optional<std::string> QtBackend::SaveFileName(const std::string& suggestedName) {
    return ChosenPath(QFileDialog::getSaveFileName(QApplication::activeWindow(), QStringLiteral("Save"),
                                                   QString::fromStdString(suggestedName), SaveFilter));
}
