#include "platform/web/WebTrackBarPeer.h"

#include "platform/Backend.h"

WebTrackBarPeer::WebTrackBarPeer(WebBackend& backend, TrackBarEvents& bar, const ControlPeer& parent)
    : WebChildPeer(backend, WebObjectKind::TrackBar, parent, this), bar_(bar) {}

void WebTrackBarPeer::SetRange(int min, int max) { life_range_limits(Element(), min, max); }

void WebTrackBarPeer::SetPosition(int position) { life_range_position(Element(), position); }

void WebTrackBarPeer::SetFrequency(int frequency) {
    frequency_ = frequency;
    life_range_ticks(Element(), frequency_, thumbLength_);
}

void WebTrackBarPeer::SetThumbLength(int length) {
    thumbLength_ = length;
    life_range_ticks(Element(), frequency_, thumbLength_);
}

void WebTrackBarPeer::HandleEvent(const WebEvent& event) {
    // The bar's position when the program takes the move, not when the user made it: a reset
    // handled in between has put the bar where the program wants it.
    if (event.Kind == WebEventKind::Move) bar_.PositionMoved(life_range_value(Element()));
}
