/*
 * Drives the form's speed bar through the program's setters and through key presses, then compares
 * the bar object with what the driver reads from the native control. The range cases are table
 * rows whose Act does the changes, while the shared test body only compares the outcome. The key
 * cases start from 100 and press one key each. The last test sets thumb lengths in place of
 * positions and ends early on a backend that leaves that duty at its default.
 */
#include <functional>

#include "tests/backend/BackendCase.h"

namespace {

// Whatever sets it (the program's position, a new range, the user's keys), a track bar's position
// is inside its range, and the native bar shows the same position.
struct RangeCase {
    const char* Name;
    // Takes the driver beside the bar so that a row can mix the program's calls with the user's
    // keys; rows that use setters alone leave it unnamed.
    std::function<void(TTrackBar&, BackendDriver&)> Act;
    int Min, Max, Position;
};

// The table is built before a test has its window, so the lambdas receive the bar as a parameter
// and capture nothing.
std::vector<RangeCase> RangeCases() {
    // The test window's bar: 0..200 at 200.
    return {
        {"PositionAboveTheRange", [](TTrackBar& bar, BackendDriver&) { bar.SetPosition(250); }, 0, 200, 200},
        {"PositionBelowTheRange", [](TTrackBar& bar, BackendDriver&) { bar.SetPosition(-5); }, 0, 200, 0},
        {"RangeNarrowedUnderThePosition", [](TTrackBar& bar, BackendDriver&) { bar.SetRange(0, 60); }, 0, 60, 60},
        {"RangeMovedAboveThePosition",
         [](TTrackBar& bar, BackendDriver&) {
             // From 200 the new range would pull the position down to 100; starting at 10 makes it
             // rise to the new minimum, 50.
             bar.SetPosition(10);
             bar.SetRange(50, 100);
         },
         50, 100, 50},
        {"RangeWithMaxBelowMin", [](TTrackBar& bar, BackendDriver&) { bar.SetRange(30, 20); }, 30, 30, 30},
        {"EndAfterTheRangeNarrowed",
         [](TTrackBar& bar, BackendDriver& driver) {
             // End must stop at 60; a native bar that still held the old range would go to 200.
             bar.SetRange(0, 60);
             driver.PressKey(bar, BarKey::End);
         },
         0, 60, 60},
        {"PageDownAtTheNarrowedMax",
         [](TTrackBar& bar, BackendDriver& driver) {
             // Narrowing has already brought the position from 200 to 60, so a page of two must
             // not reach 62.
             bar.SetRange(0, 60);
             driver.PressKey(bar, BarKey::PageDown);
         },
         0, 60, 60},
        {"LineRightAtTheNarrowedMax",
         [](TTrackBar& bar, BackendDriver& driver) {
             bar.SetRange(0, 60);
             driver.PressKey(bar, BarKey::LineRight);
         },
         0, 60, 60},
        {"HomeAfterTheRangeMovedUp",
         [](TTrackBar& bar, BackendDriver& driver) {
             // The position comes down from 200 to 100 here, which leaves Home a real way to go,
             // to 50 and not to 0.
             bar.SetRange(50, 100);
             driver.PressKey(bar, BarKey::Home);
         },
         50, 100, 50},
        {"LineLeftAtTheRaisedMin",
         [](TTrackBar& bar, BackendDriver& driver) {
             bar.SetRange(50, 100);
             // The new range alone leaves the bar at 100, so it is put on the minimum first; a
             // line left must then not give 49.
             bar.SetPosition(50);
             driver.PressKey(bar, BarKey::LineLeft);
         },
         50, 100, 50},
        {"LineLeftInARangeOfOne",
         [](TTrackBar& bar, BackendDriver& driver) {
             bar.SetRange(200, 200);
             driver.PressKey(bar, BarKey::LineLeft);
         },
         200, 200, 200},
        {"NewThumbLengthInARangeOfOne",
         [](TTrackBar& bar, BackendDriver&) {
             // With minimum and maximum equal, a new thumb length has no room to shift the
             // position.
             bar.SetRange(200, 200);
             bar.SetThumbLength(bar.ThumbLength() * 2);
         },
         200, 200, 200},
        {"NewThumbLengthThenEnd",
         [](TTrackBar& bar, BackendDriver& driver) {
             bar.SetRange(0, 60);
             // The length changes between the range and the key, so End also shows that the native
             // bar kept its 0..60.
             bar.SetThumbLength(bar.ThumbLength() * 2);
             driver.PressKey(bar, BarKey::End);
         },
         0, 60, 60},
    };
}

class TrackBarRangeCase : public BackendCase, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(TrackBarRangeCase, KeepsThePositionInsideTheRangeOnBothSides) {
    LIFE_UNLESS_DRIVEN(Duty::TrackBars);
    TTrackBar& bar = *Form().TrackBarSpeed;
    GetParam().Act(bar, Driver());
    EXPECT_EQ(bar.Min(), GetParam().Min);
    EXPECT_EQ(bar.Max(), GetParam().Max);
    EXPECT_EQ(bar.Position(), GetParam().Position);
    // Read from the native side, so a bar that corrects its own position without passing it on
    // fails here.
    EXPECT_EQ(Driver().ShownPosition(bar), GetParam().Position);
}

INSTANTIATE_TEST_SUITE_P(Ranges, TrackBarRangeCase, ::testing::ValuesIn(RangeCases()),
                         [](const auto& info) { return std::string(info.param.Name); });

struct KeyCase {
    const char* Name;
    BarKey Key;
    int Position;
};

class TrackBarKeyCase : public BackendCase, public ::testing::WithParamInterface<KeyCase> {};

// From 100 of 0..200 with a frequency of 20: a line is one, a page is two, as on the desktop.
TEST_P(TrackBarKeyCase, MovesTheThumbAndTellsTheBar) {
    LIFE_UNLESS_DRIVEN(Duty::TrackBars);
    TTrackBar& bar = *Form().TrackBarSpeed;
    // The middle leaves room both ways, so each of the six keys ends at a different position.
    bar.SetPosition(100);
    Driver().PressKey(bar, GetParam().Key);
    EXPECT_EQ(bar.Position(), GetParam().Position);
    EXPECT_EQ(Driver().ShownPosition(bar), GetParam().Position);
}

INSTANTIATE_TEST_SUITE_P(Keys, TrackBarKeyCase,
                         ::testing::Values(KeyCase{"LineLeft", BarKey::LineLeft, 99},
                                           KeyCase{"LineRight", BarKey::LineRight, 101},
                                           KeyCase{"PageUp", BarKey::PageUp, 98},
                                           KeyCase{"PageDown", BarKey::PageDown, 102}, KeyCase{"Home", BarKey::Home, 0},
                                           KeyCase{"End", BarKey::End, 200}),
                         [](const auto& info) { return std::string(info.param.Name); });

using ThumbLengthCase = BackendCase;

// The native thumb is drawn at the length the bar is given, again when it changes; a backend that
// keeps its look's own thumb takes no length at all.
TEST_F(ThumbLengthCase, TheNativeThumbShowsTheLengthTheBarIsGiven) {
    LIFE_UNLESS_DRIVEN(Duty::ThumbLength);
    TTrackBar& bar = *Form().TrackBarSpeed;
    // At the default the peer must not offer the thumb length interface, and there is no length to
    // read back, so the test ends here.
    if (Status(Duty::ThumbLength) == DutyStatus::AtDefault) {
        EXPECT_EQ(dynamic_cast<ThumbLengthPeer*>(bar.Peer()), nullptr);
        return;
    }
    // The first value is the length the bar already has, read once before the loop; then 30 and 14
    // show a change in the shrinking direction too.
    for (const int length : {bar.ThumbLength(), 30, 14}) {
        bar.SetThumbLength(length);
        EXPECT_EQ(Driver().ShownThumbLength(bar), length);
    }
}

}  // namespace
