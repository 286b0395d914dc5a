#pragma once

#include "platform/web/WebPeer.h"

class TrackBarEvents;

// An <input type=range> with tick marks and the desktop track bar's keys; the user's moves go to
// the track bar.
class WebTrackBarPeer : public WebChildPeer<TrackBarPeer>, public ThumbLengthPeer, public WebEventTarget {
public:
    WebTrackBarPeer(WebBackend& backend, TrackBarEvents& bar, const ControlPeer& parent);
    void SetRange(int min, int max) override;
    void SetPosition(int position) override;
    void SetFrequency(int frequency) override;
    void SetThumbLength(int length) override;
    void HandleEvent(const WebEvent& event) override;

private:
    TrackBarEvents& bar_;
    int frequency_ = 1;
    int thumbLength_ = 20;
};
