#pragma once

#include <string_view>
#include <vector>

// The duties of platform/Backend.h, each a group of the backend suite's cases. A backend's main
// header opens with a checklist of these names, which the suite holds its driver to.
enum class Duty {
    FormWindow,     // the form peer shows the window and reports it shown
    CloseRequest,   // the user's wish to close the window, which the form may refuse
    Presses,        // mouse presses on the client area
    HandlerErrors,  // an event handler that throws
    Buttons,
    EditTexts,
    RadioItems,
    TrackBars,    // range and position, the user's moves
    ThumbLength,  // ThumbLengthPeer
    TabChain,
    FocusStop,            // FocusStopPeer: the focus and the keys it keeps
    FocusItem,            // FocusStopPeer::SetFocusItem, told to screen readers
    FocusGrid,            // FocusStopPeer: the stop as a grid, the focused item as its focused cell
    Announcements,        // FormPeer::Announce
    AccessibleNames,      // AccessiblePeer
    GraphicDescriptions,  // FormPeer::DescribeGraphics
    DisplayFrames,        // the picture's changed boxes reach the screen
    Text,                 // TextExtent and DrawText
    Timers,
    PostedTasks,
    Wait,       // the run loop's wait, which handles nothing
    GoingIdle,  // a loop about to wait first shows what was drawn
    Nesting,    // ProcessMessages and ShowError from handlers nested hundreds of loops deep
    ErrorBox,
    Commands,   // Copy, Paste, Open and Save from the platform's standard shortcuts
    CopyLink,   // the page's own command, and SetClipboardLink
    Clipboard,  // SetClipboardText, and the paste's text
    FileDialogs,
    FilesDropped,
    TextDrops,  // text dragged onto the window, which is no file, refused
    FileSaved,  // a saved file goes on elsewhere (the browser's download)
};

// How a backend's driver stands to a duty.
enum class DutyStatus {
    Driven,     // the backend does it, and the suite delivers its cases the platform's way: [x]
    AtDefault,  // the backend keeps Backend.h's default, which the suite checks instead: [ ]
    NotDriven,  // the backend does it, but this driver cannot deliver it; the header says why: [-]
};

std::vector<Duty> AllDuties();
std::string_view NameOf(Duty duty);
