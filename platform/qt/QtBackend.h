// The Qt 6 backend's duties of platform/Backend.h. The backend suite (tests/backend) holds this
// list to its Qt driver: [x] done and driven there, [ ] left at Backend.h's default.
//  [x] FormWindow     a QWidget window that paints the picture under its child widgets
//  [x] CloseRequest   the close event, ignored unless the form agrees
//  [x] Presses        mouse presses, fractional on scaled screens (as the window got them)
//  [x] HandlerErrors  through every control's signal
//  [x] Buttons        QPushButton
//  [x] EditTexts      QLineEdit
//  [x] RadioItems     QRadioButton in a frame
//  [x] TrackBars      QSlider, with the Windows page size and keys
//  [ ] ThumbLength    the style's own thumb
//  [x] TabChain       QWidget::setTabOrder
//  [x] FocusStop      QtFocusStop, a widget last in the tab order
//  [-] FocusItem      the stop's accessible name, which QAccessible tells the bridge as it changes
//  [x] FocusGrid      a table whose one child is the focused cell, a focus event for each new cell
//  [-] Announcements  a notification shown (QtAnnouncer); the offscreen platform sends no accessibility
//                     events to hear, so the end-to-end scenarios with Orca hear it instead
//  [x] AccessibleNames  the widgets' accessible names
//  [x] GraphicDescriptions  accessible children of the form's and the groups' widgets
//  [x] DisplayFrames  repaints held back for the next frame
//  [x] Text           QPainter on the picture, without smoothing
//  [x] Timers         precise QTimer
//  [x] PostedTasks    TaskQueue, run by a queued call or once by ProcessMessages
//  [x] Wait           the thread sleeps, answering only the screen reader's calls (ScreenReaderCalls)
//  [x] GoingIdle      QAbstractEventDispatcher::aboutToBlock
//  [x] Nesting        QCoreApplication::processEvents inside the handlers' own
//  [x] ErrorBox       QMessageBox::critical
//  [x] Commands       the keys that QKeyEvent::matches the QKeySequence of each command
//  [ ] CopyLink       the desktop program has no address to link to
//  [x] Clipboard      QClipboard
//  [x] FileDialogs    QFileDialog
//  [x] FilesDropped   local file URLs
//  [x] TextDrops      a drag of no local file refused
//  [ ] FileSaved      the saved file is where the user chose
// Known gaps: the suite runs on the offscreen platform, which has no accessibility bridge, so
// nothing hears what QAccessible tells of the focused item there; the end-to-end keyboard
// scenarios hear it on the AT-SPI bus.
#pragma once

#include <QApplication>
#include <memory>

#include "platform/Backend.h"
#include "platform/TaskQueue.h"
#include "platform/qt/ScreenReaderCalls.h"

// The Linux desktop backend on Qt 6 Widgets.
class QtBackend : public Backend {
public:
    QtBackend();
    ~QtBackend() override;
    QtBackend(const QtBackend&) = delete;
    QtBackend& operator=(const QtBackend&) = delete;

    std::unique_ptr<FormPeer> CreateFormPeer(FormEvents& form) override;
    std::unique_ptr<CaptionedPeer> CreateButtonPeer(ButtonEvents& button, ControlPeer& parent) override;
    std::unique_ptr<EditPeer> CreateEditPeer(EditEvents& edit, ControlPeer& parent) override;
    std::unique_ptr<CaptionedPeer> CreateGroupBoxPeer(ControlPeer& parent) override;
    std::unique_ptr<RadioGroupPeer> CreateRadioGroupPeer(RadioGroupEvents& group, ControlPeer& parent) override;
    std::unique_ptr<TrackBarPeer> CreateTrackBarPeer(TrackBarEvents& bar, ControlPeer& parent) override;
    std::unique_ptr<TimerPeer> CreateTimerPeer(std::function<void()> fire) override;

    TSize TextExtent(const TFont& font, const std::string& text) override;
    void DrawText(Picture& picture, const TRect& clip, int x, int y, const TFont& font,
                  const std::string& text) override;

    Clock::time_point Now() override { return Clock::now(); }

    void Run() override;
    void ProcessMessages() override;
    void Quit() override;
    void Post(std::function<void()> task) override;
    void Wait(unsigned milliseconds) override;
    void ShowError(const std::string& title, const std::string& message) override;

    void SetClipboardText(const std::string& text) override;
    std::optional<std::string> OpenFileName() override;
    std::optional<std::string> SaveFileName(const std::string& suggestedName) override;

private:
    // Made here unless the program (a test) made its own. At exit it is let go with the backend.
    std::unique_ptr<QApplication> application_;
    QMetaObject::Connection idle_;
    std::unique_ptr<ScreenReaderCalls> readerCalls_;
    // Posted tasks wait here; a queued call runs them in Run's loop, and ProcessMessages runs them
    // itself, once, as it handles Qt's posted events twice.
    TaskQueue posted_;
    int processing_ = 0;
};
