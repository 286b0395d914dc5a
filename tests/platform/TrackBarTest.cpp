/*
 * Tests that a track bar keeps its position within its range and that the backend shows the same.
 * The cases act on the test window's speed bar through its setters or through UserMoves, then
 * compare the bar with the ShownTrackBar entry its peer writes. That entry also counts the
 * positions sent, which lets a later test tell a needless send from a needed one.
 */
#include <functional>
#include <string>

#include "tests/platform/FormFixture.h"

namespace {

// What a backend does when the user moves the thumb: its bar shows the place, and it reports it.
void UserMoves(TTrackBar& bar, int position) {
    // Written straight to the record, so PositionsSent does not count it and the bar does not yet
    // know of it.
    TestBackend::Instance().TrackBars.at(&bar).Position = position;
    bar.PositionMoved(position);
}

// The test window's speed bar runs from 0 to 200 and starts at 200.
struct RangeCase {
    const char* Name;
    std::function<void(TTrackBar&)> Act;
    // What Act should leave behind; Min and Max default to the design's range for cases that do
    // not change it.
    int Position;
    int Min = 0;
    int Max = 200;
};

class TrackBarRangeTest : public FormFixture, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(TrackBarRangeTest, KeepsThePositionInsideTheRangeAndShowsIt) {
    TTrackBar& bar = *Form().TrackBarSpeed;
    GetParam().Act(bar);
    EXPECT_EQ(bar.Position(), GetParam().Position);
    EXPECT_EQ(bar.Min(), GetParam().Min);
    EXPECT_EQ(bar.Max(), GetParam().Max);
    const TestBackend::ShownTrackBar& shown = TestBackend::Instance().TrackBars.at(&bar);
    EXPECT_EQ(shown.Position, GetParam().Position) << "the backend shows another position";
    EXPECT_EQ(shown.Min, GetParam().Min);
    EXPECT_EQ(shown.Max, GetParam().Max);
}

// Positions outside the range go to the nearest end: 250 becomes 200 and -5 becomes 0. A maximum
// below the minimum is raised to it, so SetRange(30, 10) gives 30 to 30 and the position drops
// from 200 to 30.
INSTANTIATE_TEST_SUITE_P(
    Setters, TrackBarRangeTest,
    ::testing::Values(RangeCase{"TheDesignsPosition", [](TTrackBar&) {}, 200},
                      RangeCase{"SetPositionInside", [](TTrackBar& bar) { bar.SetPosition(100); }, 100},
                      RangeCase{"SetPositionAboveMax", [](TTrackBar& bar) { bar.SetPosition(250); }, 200},
                      RangeCase{"SetPositionBelowMin", [](TTrackBar& bar) { bar.SetPosition(-5); }, 0},
                      RangeCase{"RangeBelowThePosition", [](TTrackBar& bar) { bar.SetRange(10, 20); }, 20, 10, 20},
                      RangeCase{"RangeAboveThePosition",
                                [](TTrackBar& bar) {
                                    // The bar starts at 200, so it must first go to 0 for the new
                                    // range to lift it, to 10.
                                    bar.SetPosition(0);
                                    bar.SetRange(10, 20);
                                },
                                10, 10, 20},
                      RangeCase{"RangeOfOnePositionThenSetPosition",
                                [](TTrackBar& bar) {
                                    bar.SetRange(200, 200);
                                    bar.SetPosition(100);
                                },
                                200, 200, 200},
                      RangeCase{"ReversedRange", [](TTrackBar& bar) { bar.SetRange(30, 10); }, 30, 30, 30},
                      RangeCase{"UserMoveInside", [](TTrackBar& bar) { UserMoves(bar, 150); }, 150},
                      RangeCase{"UserMoveAboveMax", [](TTrackBar& bar) { UserMoves(bar, 300); }, 200},
                      RangeCase{"UserMoveBelowMin", [](TTrackBar& bar) { UserMoves(bar, -1); }, 0},
                      RangeCase{"UserMoveOutsideARangeOfOne",
                                [](TTrackBar& bar) {
                                    bar.SetRange(200, 200);
                                    // The bar's own position stays 200, yet the record now says
                                    // 150; the bar has to send 200 again although nothing changed
                                    // on its side.
                                    UserMoves(bar, 150);
                                },
                                200, 200, 200},
                      RangeCase{"NewThumbLength",
                                [](TTrackBar& bar) {
                                    bar.SetPosition(50);
                                    bar.SetThumbLength(30);
                                },
                                50},
                      RangeCase{"NewThumbLengthInARangeOfOne",
                                [](TTrackBar& bar) {
                                    bar.SetRange(200, 200);
                                    bar.SetThumbLength(30);
                                },
                                200, 200, 200}),
    [](const auto& info) { return std::string(info.param.Name); });

using TrackBarTest = FormFixture;

// The repeat ticks set the speed on every iteration of a settled world; a bar kept at Fast by its
// range must not cost the backend anything then.
TEST_F(TrackBarTest, APositionItAlreadyHasIsNotSentToTheBackendAgain) {
    TTrackBar& bar = *Form().TrackBarSpeed;
    bar.SetRange(200, 200);
    const TestBackend::ShownTrackBar& shown = TestBackend::Instance().TrackBars.at(&bar);
    // Read after SetRange, which may send a position itself.
    const int sent = shown.PositionsSent;
    // 100 is raised to 200 and 250 lowered to it, so all three ask for the position the bar
    // already has.
    for (const int position : {200, 100, 250}) bar.SetPosition(position);
    EXPECT_EQ(shown.PositionsSent, sent);
    bar.SetRange(0, 200);
    // With the range open again, 100 is a real change and must get through.
    bar.SetPosition(100);
    EXPECT_EQ(shown.Position, 100);
}

TEST_F(TrackBarTest, ANewThumbLengthReachesTheBackend) {
    // The design set 10, so the 30 expected below has to come from this call.
    Form().TrackBarSpeed->SetThumbLength(30);
    EXPECT_EQ(TestBackend::Instance().TrackBars.at(Form().TrackBarSpeed).ThumbLength, 30);
}

}  // namespace
