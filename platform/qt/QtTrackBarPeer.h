#pragma once

#include <QSlider>

#include "platform/qt/QtPeer.h"

class TrackBarEvents;

// A horizontal slider with ticks below; the user's moves become the control's position. Qt styles
// size the thumb themselves, so the design's thumb length is not the peer's to take.
class QtTrackBarPeer : public QtPeer<TrackBarPeer> {
public:
    QtTrackBarPeer(TrackBarEvents& bar, QWidget* parent);
    void SetRange(int min, int max) override;
    void SetPosition(int position) override;
    void SetFrequency(int frequency) override;

private:
    QSlider* Slider() const { return static_cast<QSlider*>(Widget()); }
};
