#include "XSession.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

QProcessEnvironment SessionEnvironment(const QString& display) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("WAYLAND_DISPLAY");
    return environment;
}

}  // namespace

XSession::XSession() : server_(std::make_unique<QProcess>()) {
    // Xvfb picks a free display itself and writes its number to the given descriptor (stdout here).
    server_->setProgram("Xvfb");
    server_->setArguments({"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    server_->start();
    server_->waitForStarted();
    QDeadlineTimer deadline(15000);
    QByteArray number;
    while (!deadline.hasExpired() && !number.contains('\n')) {
        server_->waitForReadyRead(100);
        number += server_->readAllStandardOutput();
    }
    display_ = ":" + QString::fromLatin1(number.trimmed());
}

XSession::~XSession() {
    if (program_ && program_->state() != QProcess::NotRunning) {
        program_->kill();
        program_->waitForFinished(5000);
    }
    server_->terminate();
    if (!server_->waitForFinished(5000)) server_->kill();
}

QString XSession::Run(const QStringList& command, int timeoutMs) {
    QProcess process;
    process.setProcessEnvironment(SessionEnvironment(display_));
    process.start(command.first(), command.mid(1));
    process.waitForFinished(timeoutMs);
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

bool XSession::StartProgram(const QString& program) {
    program_ = std::make_unique<QProcess>();
    program_->setProcessEnvironment(SessionEnvironment(display_));
    program_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program_->start(program, {});
    if (!program_->waitForStarted(10000)) return false;
    window_ = Run({"timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Game of Life$"}, 25000)
                  .section('\n', 0, 0);
    return !window_.isEmpty();
}

bool XSession::ProgramRunning() const { return program_ && program_->state() != QProcess::NotRunning; }

int XSession::WaitForExit(int timeoutMs) {
    if (!program_->waitForFinished(timeoutMs)) return -1;
    return program_->exitCode();
}

void XSession::Click(QPoint at, int button) {
    Run({"xdotool", "mousemove", "--window", window_, QString::number(at.x()), QString::number(at.y()), "click",
         QString::number(button)});
}

void XSession::Press(QPoint at, int button) {
    Run({"xdotool", "mousemove", "--window", window_, QString::number(at.x()), QString::number(at.y()), "mousedown",
         QString::number(button)});
}

void XSession::Release(QPoint at, int button) {
    Run({"xdotool", "mousemove", "--window", window_, QString::number(at.x()), QString::number(at.y()), "mouseup",
         QString::number(button)});
}

void XSession::CloseWindow() {
    // What a window manager's close button sends: WM_DELETE_WINDOW, as a client message.
    xcb_connection_t* connection = xcb_connect(display_.toLatin1().constData(), nullptr);
    auto atom = [connection](const char* name) {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : XCB_ATOM_NONE;
        std::free(reply);
        return value;
    };
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window_.toUInt();
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, event.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
    xcb_disconnect(connection);
}

QImage XSession::Screenshot() {
    QTemporaryDir dir;
    const QString file = dir.filePath("shot.png");
    Run({"import", "-window", window_, file}, 20000);
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}
