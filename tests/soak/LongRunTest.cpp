#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "core/GenerationColour.h"
#include "core/WorldListener.h"
#include "tests/ui/WindowFixture.h"
#include "ui/WorldView.h"

namespace {

// From here on value x 1792 no longer fits 32 bits.
constexpr std::int32_t FirstWideCount = 1198073;

// Passes every change on to the world view and remembers the last birth of the latest iteration,
// with the iteration count the view drew it with.
class BirthRecorder : public WorldListener {
public:
    BirthRecorder() : next_(CurrentWorldListener()) { SetWorldListener(this); }
    ~BirthRecorder() override { SetWorldListener(next_); }
    BirthRecorder(const BirthRecorder&) = delete;
    BirthRecorder& operator=(const BirthRecorder&) = delete;

    void CellReset(int x, int y, int value) override { next_->CellReset(x, y, value); }
    void CellCommitted(int x, int y, int value, std::uint32_t birthColour) override {
        next_->CellCommitted(x, y, value, birthColour);
        if (value == 0) return;
        ++births;
        bornX = x;
        bornY = y;
        bornAtCount = IterationCount;
    }

    long births = 0;
    int bornX = 0;
    int bornY = 0;
    std::int32_t bornAtCount = 0;

private:
    WorldListener* next_;
};

// The magenta-to-white cycle beyond the ramp's last segment, worked out in 64 bits on its own:
// red and blue full, green the low byte of v - 1536.
TColor MagentaWhite(std::int64_t count) {
    const std::int64_t v = (count + BirthColourOffset) * 1792 / BirthColourRange;
    return 0xFF00FFu | static_cast<TColor>((v - 1536) & 0xFF) << 8;
}

// An R-pentomino on dead cells around (x, y), drawn as a click would draw it; it keeps changing
// for about a thousand generations.
void DropPentomino(int x, int y) {
    for (auto [dx, dy] : {std::pair{1, 0}, {2, 0}, {0, 1}, {1, 1}, {1, 2}}) {
        const int cx = (x + dx) % WorldSize;
        const int cy = (y + dy) % WorldSize;
        if (World[cx][cy] == 0) ToggleCellAt(cx * CellSize, cy * CellSize);
    }
}

struct LongRun {
    const char* name;
    std::int32_t firstCount;  // IterationCount after the reset
    std::int32_t iterations;
};

void PrintTo(const LongRun& run, std::ostream* out) { *out << run.name; }

class LongRunTest : public WindowTest, public ::testing::WithParamInterface<LongRun> {};

}  // namespace

TEST_P(LongRunTest, BirthsKeepTheColourOfTheirIterationOnTheMagentaWhiteCycle) {
    const LongRun run = GetParam();
    Click(Form1->ButtonResetDead);
    DropPentomino(48, 48);
    IterationCount = run.firstCount;
    BirthRecorder recorder;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> anywhere(0, WorldSize - 1);
    TColor previous = 0;
    bool havePrevious = false;
    long lastChecked = 0;
    long reseeded = 0;
    QElapsedTimer clock;
    clock.start();
    for (std::int32_t i = 0; i < run.iterations; ++i) {
        const long birthsBefore = recorder.births;
        StepGeneration();
        // Six equal populations slow the bar to 100; the run is meant to go flat out.
        if (Form1->TrackBar1->Position() != FastPosition) Form1->TrackBar1->SetPosition(FastPosition);
        if (recorder.births == birthsBefore) {
            // A still world: give it something to do again.
            DropPentomino(anywhere(random), anywhere(random));
            ++reseeded;
            havePrevious = false;
            continue;
        }
        const std::int32_t count = recorder.bornAtCount;
        const TColor shown = WorldPixel(4 * recorder.bornX, 4 * recorder.bornY);
        ASSERT_EQ(shown, GenerationColour(count + BirthColourOffset, BirthColourRange)) << "iteration count " << count;
        if (count >= 2700) {
            ASSERT_EQ(shown, MagentaWhite(count)) << "iteration count " << count;
            // The ramp moves less than one step per iteration, so green climbs by 0 or 1 and only
            // wraps from white back to magenta.
            if (havePrevious && count == lastChecked + 1) {
                const unsigned step = ((shown >> 8) - (previous >> 8)) & 0xFF;
                ASSERT_LE(step, 1u) << "iteration count " << count;
            }
        }
        previous = shown;
        havePrevious = true;
        lastChecked = count;
        if (i % 100000 == 0) Application->ProcessMessages();
    }
    const std::int64_t last = std::int64_t{run.firstCount} + run.iterations;
    std::printf("long run %s: %d iterations in %.1f s, %ld births, %ld reseeds\n", run.name, run.iterations,
                static_cast<double>(clock.elapsed()) / 1000.0, recorder.births, reseeded);
    EXPECT_EQ(IterationCount, last);
    EXPECT_EQ(Text(Form1->EditIterations), std::to_string(last));
    EXPECT_GT(lastChecked, FirstWideCount) << "no births checked past the 32-bit limit of the ramp";
}

INSTANTIATE_TEST_SUITE_P(Runs, LongRunTest,
                         ::testing::Values(LongRun{"FromAResetPastTheRampLimit", 0, 1300000},
                                           LongRun{"FromJustBelowTheRampLimit", FirstWideCount - 3000, 6000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, ARunGoesOnPastTheLargestIterationCountFromZero) {
    Click(Form1->ButtonResetDead);
    for (int y : {20, 21, 22}) PressOnWorld(4 * 30, 4 * y);
    IterationCount = std::numeric_limits<std::int32_t>::max() - 3;
    std::vector<std::string> shown;
    // Between two iterations of the run, note each new text of the box; stop once the count is past 0.
    std::function<void()> watch = [&] {
        const std::string text = Text(Form1->EditIterations);
        if (shown.empty() || shown.back() != text) shown.push_back(text);
        if (IterationCount == 3)
            Click(Form1->ButtonStop);
        else
            QTimer::singleShot(0, watch);
    };
    QTimer::singleShot(0, watch);
    Click(Form1->ButtonRun);
    EXPECT_EQ(shown, (std::vector<std::string>{"2147483645", "2147483646", "2147483647", "0", "1", "2", "3"}));
    EXPECT_EQ(RunDepth(), 0);
    EXPECT_EQ(CountPopulation(), 3) << "the blinker went on blinking";
    EXPECT_EQ(Text(Form1->EditPopulation), "3");
}
