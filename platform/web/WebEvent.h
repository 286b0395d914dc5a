#pragma once

#include <cstddef>

// What the page reports to the program, as WebEvents.js writes it: the DOM's own values, which
// the peers translate.
enum class WebObjectKind { Form, Button, Edit, GroupBox, RadioGroup, TrackBar, Timer, ErrorBox, Graphic };

enum class WebEventKind {
    Click = 1,
    Choose = 2,
    Move = 3,
    MouseDown = 4,
    Tick = 5,
    Closed = 6,
    Edited = 7,
    Command = 8,  // Value: the WebCommand; for a paste, the held text is the paste's, or there is none
    Drop = 9,     // the held text is the path of the dropped file
    FocusStopKey = 10,  // a key the focus stop keeps, as a virtual key in Value, with Flags
    FocusStopEntered = 11,
    FocusStopLeft = 12,
};

// The commands as WebPatterns.js numbers them: from the page's copy and paste events and the keys
// the page takes from the browser.
enum class WebCommand { Copy = 1, Paste = 2, Open = 3, Save = 4, CopyLink = 5 };

struct WebEvent {
    int Target = 0;  // the handle of the page object
    WebEventKind Kind = WebEventKind::Click;
    int Value = 0;  // Choose: the item; MouseDown: the DOM button; Command: the WebCommand
    int Flags = 0;  // MouseDown: the DOM buttons held, 0x100 Shift, 0x200 Alt, 0x400 Ctrl
    int Count = 0;  // MouseDown: 2 for the second press of a double click
    double X = 0;   // MouseDown: the place in the picture
    double Y = 0;
};

// WebEvents.js writes the fields at these places.
static_assert(offsetof(WebEvent, Count) == 16 && offsetof(WebEvent, X) == 24 && offsetof(WebEvent, Y) == 32);
