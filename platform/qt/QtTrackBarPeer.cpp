#include "platform/qt/QtTrackBarPeer.h"

#include "platform/TTrackBar.h"

QtTrackBarPeer::QtTrackBarPeer(TTrackBar& bar, QWidget* parent) : QtPeer(new QSlider(Qt::Horizontal, parent)) {
    Slider()->setTickPosition(QSlider::TicksBelow);
    Slider()->setSingleStep(1);
    Slider()->setPageStep(2);
    QObject::connect(Slider(), &QSlider::valueChanged, Slider(), [&bar](int value) { bar.PositionMoved(value); });
}

void QtTrackBarPeer::SetRange(int min, int max) { Slider()->setRange(min, max); }

void QtTrackBarPeer::SetPosition(int position) { Slider()->setValue(position); }

void QtTrackBarPeer::SetFrequency(int frequency) { Slider()->setTickInterval(frequency); }
