#pragma once

#include "platform/Backend.h"
#include "platform/TWinControl.h"

class TrackBarPeer;

// A horizontal slider with tick marks below it. Its position is always inside its range, whatever
// sets it: the program, the user's move, a new range.
class TTrackBar : public TWinControl, public TrackBarEvents {
public:
    TTrackBar(TComponent* owner, TWinControl* parent);
    TrackBarPeer* Peer() const;
    int Position() const { return position_; }
    void SetPosition(int position);  // kept within Min..Max
    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetRange(int min, int max);
    int Frequency() const { return frequency_; }
    void SetFrequency(int frequency);
    int ThumbLength() const { return thumbLength_; }
    void SetThumbLength(int length);
    // The peer reports where the user moved the thumb.
    void PositionMoved(int position) override;

private:
    int min_ = 0;
    int max_ = 10;
    int position_ = 0;
    int frequency_ = 1;
    int thumbLength_ = 20;
};
