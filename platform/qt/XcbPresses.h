#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointF>
#include <QWindow>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

// Where the X server saw the latest mouse presses, in device pixels of the window pressed.
// On a scaled screen Qt's xcb plugin rounds a press to whole logical pixels before handing it on,
// so a press on the right half of a logical pixel would land in the next one; the X server's own
// event still has the device pixel. Qt's mouse event carries the X server's time of the press,
// which finds it here.
class XcbPresses : public QAbstractNativeEventFilter {
public:
    // xinputOpcode: the XInput extension's major opcode on the connection the events come from.
    explicit XcbPresses(std::uint8_t xinputOpcode) : xinputOpcode_(xinputOpcode) {}
    // Listening to the application's X connection; none when the application runs elsewhere.
    static std::unique_ptr<XcbPresses> ForApplication();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    std::optional<QPointF> DevicePosition(WId window, quint64 time) const;

private:
    struct Press {
        WId Window = 0;
        quint64 Time = 0;
        QPointF At;
    };

    void Remember(const Press& press);

    std::uint8_t xinputOpcode_;
    // Qt hands each press on before it has read many more from the X server.
    std::array<std::optional<Press>, 16> recent_;
    std::size_t next_ = 0;
};
