#include "platform/win32/Win32TrackBarPeer.h"

#include <commctrl.h>

#include "platform/Backend.h"
#include "platform/win32/Win32Backend.h"

Win32TrackBarPeer::Win32TrackBarPeer(Win32Backend& backend, TrackBarEvents& bar, ControlPeer& parent)
    : Win32ControlPeer(backend, parent, TRACKBAR_CLASSW,
                       TBS_HORZ | TBS_BOTTOM | TBS_AUTOTICKS | TBS_FIXEDLENGTH | WS_TABSTOP),
      bar_(bar) {
    // The keys move the thumb as on the other backends: one step, two for a page.
    SendMessageW(Handle(), TBM_SETLINESIZE, 0, 1);
    SendMessageW(Handle(), TBM_SETPAGESIZE, 0, 2);
    // The visual style draws the thumb as an image of its own size (under Wine one row shorter than
    // the length); the classic thumb fills exactly the length it is given.
    DrawClassic(Handle());
}

void Win32TrackBarPeer::SetRange(int min, int max) {
    SendMessageW(Handle(), TBM_SETRANGEMIN, FALSE, min);
    SendMessageW(Handle(), TBM_SETRANGEMAX, TRUE, max);
}

void Win32TrackBarPeer::SetPosition(int position) { SendMessageW(Handle(), TBM_SETPOS, TRUE, position); }

void Win32TrackBarPeer::SetFrequency(int frequency) { SendMessageW(Handle(), TBM_SETTICFREQ, frequency, 0); }

void Win32TrackBarPeer::SetThumbLength(int length) {
    SendMessageW(Handle(), TBM_SETTHUMBLENGTH, static_cast<WPARAM>(Backend().ToScreen(length)), 0);
    // Wine lays the track out for a new length only while drawing, after placing the thumb on the
    // old track, and the thumb's next move then leaves a sliver of it behind. Telling the bar its
    // size again lays out both for the new length.
    RECT client;
    GetClientRect(Handle(), &client);
    SendMessageW(Handle(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
    InvalidateRect(Handle(), nullptr, FALSE);
}

void Win32TrackBarPeer::Notified(UINT message, WPARAM) {
    if (message == WM_HSCROLL) bar_.PositionMoved(static_cast<int>(SendMessageW(Handle(), TBM_GETPOS, 0, 0)));
}

HBRUSH Win32TrackBarPeer::Colours(UINT message, HDC dc) {
    if (message != WM_CTLCOLORSTATIC) return nullptr;
    SetBkColor(dc, Colour());
    return Brush();
}
