#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <memory>

// A private X server (Xvfb) with the program running in it, driven by real X input (xdotool)
// and read back from screenshots of the program's window.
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

private:
    QString Run(const QStringList& command, int timeoutMs = 10000);
    QStringList XdoTool(const QStringList& arguments) const;

    std::unique_ptr<QProcess> server_;
    std::unique_ptr<QProcess> program_;
    QString display_;
    QString window_;
};
