#pragma once

#include "platform/win32/Win32ControlPeer.h"

class TrackBarEvents;

// A standard horizontal track bar with tick marks below it; the user's moves go to the shared bar.
class Win32TrackBarPeer : public Win32ControlPeer<TrackBarPeer>, public ThumbLengthPeer {
public:
    Win32TrackBarPeer(Win32Backend& backend, TrackBarEvents& bar, ControlPeer& parent);
    void SetRange(int min, int max) override;
    void SetPosition(int position) override;
    void SetFrequency(int frequency) override;
    void SetThumbLength(int length) override;

protected:
    void Notified(UINT message, WPARAM wParam) override;
    HBRUSH Colours(UINT message, HDC dc) override;

private:
    TrackBarEvents& bar_;
};
