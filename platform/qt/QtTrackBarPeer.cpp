/*
 * Puts a horizontal slider behind a track bar control and reports its value changes. A slider
 * subclass replaces the direction of four keys and leaves the rest to QSlider.
 */
#include "platform/qt/QtTrackBarPeer.h"

#include <QKeyEvent>

#include "platform/Backend.h"

namespace {

// Qt's slider counts Up and Page Up towards the maximum; a track bar counts them towards the
// minimum, like Left, on every platform of ours.
class TrackBarSlider : public QSlider {
public:
    explicit TrackBarSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // triggerAction keeps the value within the range and emits valueChanged, so these keys
        // reach the control by the same path as a drag.
        switch (event->key()) {
            case Qt::Key_Up: triggerAction(SliderSingleStepSub); break;
            case Qt::Key_Down: triggerAction(SliderSingleStepAdd); break;
            case Qt::Key_PageUp: triggerAction(SliderPageStepSub); break;
            case Qt::Key_PageDown: triggerAction(SliderPageStepAdd); break;
            default: QSlider::keyPressEvent(event); return;
        }
        event->accept();
    }
};

}  // namespace

QtTrackBarPeer::QtTrackBarPeer(TrackBarEvents& bar, QWidget* parent) : QtPeer(new TrackBarSlider(parent)) {
    Slider()->setTickPosition(QSlider::TicksBelow);
    Slider()->setSingleStep(1);
    // With this step, Page Up at position 5 goes to 3.
    Slider()->setPageStep(2);
    // valueChanged also fires when SetPosition changes the value or SetRange has to clamp it;
    // setting the current value again emits nothing.
    QObject::connect(Slider(), &QSlider::valueChanged, Slider(), [&bar](int value) { bar.PositionMoved(value); });
}

void QtTrackBarPeer::SetRange(int min, int max) { Slider()->setRange(min, max); }

void QtTrackBarPeer::SetPosition(int position) { Slider()->setValue(position); }

void QtTrackBarPeer::SetFrequency(int frequency) { Slider()->setTickInterval(frequency); }
