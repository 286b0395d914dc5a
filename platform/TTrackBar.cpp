#include "platform/TTrackBar.h"

#include <algorithm>

#include "platform/Backend.h"
#include "platform/TForm.h"

TTrackBar::TTrackBar(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent) {
    SetPeer(ParentForm().PlatformBackend().CreateTrackBarPeer(*this, ParentPeer()));
    Peer()->SetRange(min_, max_);
    Peer()->SetFrequency(frequency_);
    SetThumbLength(thumbLength_);
    Peer()->SetPosition(position_);
}

TrackBarPeer* TTrackBar::Peer() const { return static_cast<TrackBarPeer*>(TWinControl::Peer()); }

void TTrackBar::SetPosition(int position) {
    const int inside = std::clamp(position, min_, max_);
    // The bar already shows it. Under Wine a message to the bar costs tens of microseconds, which a
    // run would pay on every iteration whose population repeats (the repeat ticks set the speed).
    if (inside == position_) return;
    position_ = inside;
    Peer()->SetPosition(position_);
}

void TTrackBar::SetRange(int min, int max) {
    min_ = min;
    max_ = std::max(min, max);
    Peer()->SetRange(min_, max_);
    // Sent even when unchanged: a bar with the new range may have moved its thumb on its own.
    position_ = std::clamp(position_, min_, max_);
    Peer()->SetPosition(position_);
}

void TTrackBar::PositionMoved(int position) {
    position_ = std::clamp(position, min_, max_);
    if (position_ != position) Peer()->SetPosition(position_);
}

void TTrackBar::SetFrequency(int frequency) {
    frequency_ = frequency;
    Peer()->SetFrequency(frequency);
}

void TTrackBar::SetThumbLength(int length) {
    thumbLength_ = length;
    if (auto* thumb = PeerAs<ThumbLengthPeer>()) thumb->SetThumbLength(length);
}
