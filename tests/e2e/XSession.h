#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <map>
#include <memory>

// A private X server (Xvfb) and session bus with an accessibility bus, the program running in
// them, driven by real X input (xdotool) and read back from screenshots of the program's window
// and, for what its controls hold, through the accessibility bus (AT-SPI).
class XSession {
public:
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Starts the program and waits for its window; false if it did not appear in time.
    bool StartProgram(const QString& program);
    bool ProgramRunning() const;
    // Waits for the program to end; its exit code, or -1 if it did not end in time.
    int WaitForExit(int timeoutMs);

    // Real X input at a point of the window's client area.
    void Click(QPoint at, int button = 1);
    void Press(QPoint at, int button = 1);
    void Release(QPoint at, int button = 1);
    // Closes the window as its close button would.
    void CloseWindow();

    // The window's client area as the X server shows it.
    QImage Screenshot();
    QString Display() const { return display_; }

    // What the program's edit boxes and sliders hold, by accessible name, as the accessibility bus
    // tells it: all of them, or those named; empty while the window is not on the bus.
    std::map<QString, QString> ReadControls(const QStringList& names = {});
    // Every accessible object of the window as "role|name".
    QStringList AccessibleTree();

private:
    static QString Reader();
    QString Run(const QStringList& command, int timeoutMs = 10000);
    QProcessEnvironment Environment() const;
    void StartSessionBus();

    QTemporaryDir runtimeDir_;
    std::unique_ptr<QProcess> server_;
    std::unique_ptr<QProcess> sessionBus_;
    std::unique_ptr<QProcess> program_;
    QString display_;
    QString busAddress_;
    QString window_;
};
