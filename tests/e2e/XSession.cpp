#include "tests/e2e/XSession.h"

#include "ui/ProgramTitle.h"

#include <xcb/xcb.h>
#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>

namespace {

// Reads from a child's output until a whole line has come, or the deadline passes.
QByteArray FirstLine(QProcess& process, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    QByteArray output;
    while (!deadline.hasExpired() && !output.contains('\n')) {
        process.waitForReadyRead(100);
        output += process.readAllStandardOutput();
    }
    return output.left(output.indexOf('\n')).trimmed();
}

void Stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

}  // namespace

XSession::XSession() : server_(std::make_unique<QProcess>()) {
    // Xvfb picks a free display itself and writes its number to the given descriptor (stdout here).
    server_->setProgram("Xvfb");
    server_->setArguments({"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    server_->start();
    server_->waitForStarted();
    display_ = ":" + QString::fromLatin1(FirstLine(*server_, 15000));
    StartSessionBus();
}

XSession::~XSession() {
    if (program_ && program_->state() != QProcess::NotRunning) {
        program_->kill();
        program_->waitForFinished(5000);
    }
    // The accessibility bus launcher, started by the session bus, ends with it.
    if (sessionBus_) Stop(*sessionBus_);
    Stop(*server_);
}

QProcessEnvironment XSession::Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display_);
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("AT_SPI_BUS_ADDRESS");
    environment.insert("XDG_RUNTIME_DIR", runtimeDir_.path());
    if (!busAddress_.isEmpty()) environment.insert("DBUS_SESSION_BUS_ADDRESS", busAddress_);
    // Qt offers its widgets on the accessibility bus only when asked to, as no screen reader runs here.
    environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    environment.insert("QT_ACCESSIBILITY", "1");
    // The accessibility reader finds the window by its title.
    environment.insert("LIFE_PROGRAM_TITLE", ProgramTitle);
    return environment;
}

void XSession::StartSessionBus() {
    sessionBus_ = std::make_unique<QProcess>();
    sessionBus_->setProcessEnvironment(Environment());
    sessionBus_->setProgram("dbus-daemon");
    sessionBus_->setArguments({"--session", "--nofork", "--print-address=1"});
    sessionBus_->start();
    if (!sessionBus_->waitForStarted(10000)) return;
    busAddress_ = QString::fromLatin1(FirstLine(*sessionBus_, 10000));
    // Asking for the accessibility bus starts it (the session bus activates the launcher), so it
    // is there before the program looks for it.
    Run({"gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path", "/org/a11y/bus", "--method",
         "org.a11y.Bus.GetAddress"},
        15000);
}

QString XSession::Run(const QStringList& command, int timeoutMs) {
    QProcess process;
    process.setProcessEnvironment(Environment());
    process.start(command.first(), command.mid(1));
    process.waitForFinished(timeoutMs);
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

bool XSession::StartProgram(const QString& program) {
    program_ = std::make_unique<QProcess>();
    program_->setProcessEnvironment(Environment());
    program_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program_->start(program, {});
    if (!program_->waitForStarted(10000)) return false;
    window_ = Run({"timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--name",
                   QString("^%1$").arg(ProgramTitle)},
                  25000)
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
        const xcb_atom_t value = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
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
    // A round trip makes sure the server has handled the event before the connection goes: requests
    // still unread when a client disconnects may be dropped.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    xcb_disconnect(connection);
}

QImage XSession::Screenshot() {
    QTemporaryDir dir;
    const QString file = dir.filePath("shot.png");
    Run({"import", "-window", window_, file}, 20000);
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

QString XSession::Reader() {
    // The reader beside the sources, unless the environment names another.
    return qEnvironmentVariable("GAME_OF_LIFE_ACCESSIBLE_READER", QStringLiteral(ACCESSIBLE_READER));
}

std::map<QString, QString> XSession::ReadControls(const QStringList& names) {
    std::map<QString, QString> controls;
    const QString output = Run(QStringList{Reader()} + names, 15000);
    for (const QString& line : output.split('\n', Qt::SkipEmptyParts)) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0) controls[line.left(equals)] = line.mid(equals + 1);
    }
    return controls;
}

QStringList XSession::AccessibleTree() { return Run({Reader(), "--tree"}, 15000).split('\n', Qt::SkipEmptyParts); }
