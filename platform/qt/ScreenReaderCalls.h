#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

// The calls screen readers make into the program, answered while the run loop waits. Qt's bridge
// to AT-SPI answers them on the main thread, from events that its D-Bus thread posts to the
// bridge's virtual D-Bus objects; a wait that only sleeps leaves a reader waiting for up to a
// whole iteration's delay for each call, and Orca, which asks several questions for every event,
// falls far behind. This filter notes those objects as their first calls go by, and Answer
// delivers the calls waiting for them, and nothing else: neither the user's input nor the
// program's timers and posted tasks, which stay for the iterations' end.
class ScreenReaderCalls : public QObject {
public:
    ScreenReaderCalls();
    ~ScreenReaderCalls() override;
    void Answer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QPointer<QObject>> receivers_;
};
