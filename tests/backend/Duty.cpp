/*
 * Holds one table that pairs each duty with its name, and both functions read it: AllDuties lists
 * the duties in the table's order, and NameOf searches it by value. A duty added to the enum needs
 * a row here as well, or it is missing from the list and its name comes out as "?".
 */
#include "tests/backend/Duty.h"

namespace {
struct Named {
    Duty Value;
    std::string_view Name;
};

constexpr Named Duties[] = {
    {Duty::FormWindow, "FormWindow"},
    {Duty::CloseRequest, "CloseRequest"},
    {Duty::Presses, "Presses"},
    {Duty::HandlerErrors, "HandlerErrors"},
    {Duty::Buttons, "Buttons"},
    {Duty::EditTexts, "EditTexts"},
    {Duty::RadioItems, "RadioItems"},
    {Duty::TrackBars, "TrackBars"},
    {Duty::ThumbLength, "ThumbLength"},
    {Duty::TabChain, "TabChain"},
    {Duty::FocusStop, "FocusStop"},
    {Duty::FocusItem, "FocusItem"},
    {Duty::FocusGrid, "FocusGrid"},
    {Duty::Announcements, "Announcements"},
    {Duty::AccessibleNames, "AccessibleNames"},
    {Duty::GraphicDescriptions, "GraphicDescriptions"},
    {Duty::DisplayFrames, "DisplayFrames"},
    {Duty::Text, "Text"},
    {Duty::Timers, "Timers"},
    {Duty::PostedTasks, "PostedTasks"},
    {Duty::Wait, "Wait"},
    {Duty::GoingIdle, "GoingIdle"},
    {Duty::Nesting, "Nesting"},
    {Duty::ErrorBox, "ErrorBox"},
    {Duty::Commands, "Commands"},
    {Duty::CopyLink, "CopyLink"},
    {Duty::Clipboard, "Clipboard"},
    {Duty::FileDialogs, "FileDialogs"},
    {Duty::FilesDropped, "FilesDropped"},
    {Duty::TextDrops, "TextDrops"},
    {Duty::FileSaved, "FileSaved"},
};
}  // namespace

std::vector<Duty> AllDuties() {
    std::vector<Duty> all;
    for (const Named& duty : Duties) all.push_back(duty.Value);
    return all;
}

std::string_view NameOf(Duty duty) {
    // The view returned points into a string literal, so callers may keep it for the whole run.
    for (const Named& named : Duties)
        if (named.Value == duty) return named.Name;
    return "?";
}
