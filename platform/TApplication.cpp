#include "TApplication.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFont>
#include <QMessageBox>
#include <QStyle>
#include <cstdio>
#include <cstdlib>

#include "FontMapping.h"
#include "FormSurface.h"

namespace {

TApplication applicationObject;

}  // namespace

TApplication* Application = &applicationObject;

TApplication::TApplication() = default;

TApplication::~TApplication() { Shutdown(); }

void TApplication::Shutdown() {
    // At exit some of Qt's own globals are already gone, and destroying a window or the Qt
    // application then crashes. The process is ending, so the system takes their memory back.
    for (auto& form : forms_) static_cast<void>(form.release());
    forms_.clear();
    static_cast<void>(qtApplication_.release());
}

void TApplication::Initialize() {
    if (QApplication::instance() == nullptr) {
        // The program takes no command line; Qt only needs a program name.
        static int argc = 1;
        static char name[] = "game-of-life";
        static char* argv[] = {name, nullptr};
        qtApplication_ = std::make_unique<QApplication>(argc, argv);
        // Lets go of Qt's objects at exit, before this object's destructor would delete them.
        std::atexit([] { Application->Shutdown(); });
    }
    // The design's sizes assume the compact classic look, which this style keeps readable.
    QApplication::setStyle(QStringLiteral("Windows"));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), MappedFamily("MS Sans Serif"));
    QApplication::setFont(ToQFont(TFont{}));
    // The main form ends the application itself when it is closed (see Terminate).
    QApplication::setQuitOnLastWindowClosed(false);
    // Whatever was drawn shows on the screen before the event loop waits for more.
    static bool flushesWhenIdle = false;
    if (!flushesWhenIdle) {
        flushesWhenIdle = true;
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, qApp, [this] {
            for (const auto& form : forms_) form->ShowPendingChanges(true);
        });
    }
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form) { forms_.push_back(std::move(form)); }

void TApplication::Run() {
    if (QApplication::instance() == nullptr) Initialize();
    if (TForm* form = MainForm()) form->Show();
    if (!terminated_) QApplication::exec();
}

void TApplication::ProcessMessages() {
    for (const auto& form : forms_) form->ShowPendingChanges(false);
    // Events posted inside a deeply nested loop are otherwise only picked up the next time
    // something new is posted, up to a display frame later.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::Terminate() {
    terminated_ = true;
    // exit() rather than quit(): quitting would first ask every window to close again.
    QCoreApplication::exit(0);
}

void TApplication::ShowException(const Exception& error) {
    if (QApplication::instance() == nullptr) {
        std::fprintf(stderr, "%s\n", error.what());
        return;
    }
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(Title), QString::fromStdString(error.Message()),
                    QMessageBox::Ok);
    box.exec();
}

void TApplication::Dispatch(const std::function<void()>& handler) {
    const auto show = [this](const Exception& error) {
        if (OnException)
            OnException(error);
        else
            ShowException(error);
    };
    try {
        handler();
    } catch (const Exception& error) {
        show(error);
    } catch (...) {
        show(Exception(""));
    }
}

void TApplication::DestroyForms() {
    forms_.clear();
    terminated_ = false;
}
