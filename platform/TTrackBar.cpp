#include "TTrackBar.h"

#include <algorithm>

#include "Backend.h"
#include "TApplication.h"

TTrackBar::TTrackBar(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent) {
    SetPeer(Application->PlatformBackend().CreateTrackBarPeer(*this, ParentPeer()));
    Bar().SetRange(min_, max_);
    Bar().SetFrequency(frequency_);
    Bar().SetThumbLength(thumbLength_);
    Bar().SetPosition(position_);
}

TrackBarPeer& TTrackBar::Bar() const { return static_cast<TrackBarPeer&>(*Peer()); }

void TTrackBar::SetPosition(int position) {
    position_ = std::clamp(position, min_, max_);
    Bar().SetPosition(position_);
}

void TTrackBar::SetRange(int min, int max) {
    min_ = min;
    max_ = std::max(min, max);
    Bar().SetRange(min_, max_);
    SetPosition(position_);
}

void TTrackBar::SetFrequency(int frequency) {
    frequency_ = frequency;
    Bar().SetFrequency(frequency);
}

void TTrackBar::SetThumbLength(int length) {
    thumbLength_ = length;
    Bar().SetThumbLength(length);
}
