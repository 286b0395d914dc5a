#include <algorithm>
#include <chrono>

#include "tests/backend/BackendCase.h"

namespace {

using NestingCase = BackendCase;

// The run loop handles messages from inside the handler that started it, and a click handled there
// starts the next loop: each of hundreds of nested loops handles what waits and returns, and the
// error box shows and closes from the deepest of them.
TEST_F(NestingCase, HandlersNestedHundredsOfLoopsDeepHandleMessagesAndShowTheErrorBox) {
    LIFE_UNLESS_DRIVEN(Duty::Nesting);
    constexpr int Deepest = 200;
    int depth = 0;
    int deepest = 0;
    bool stuck = false;
    BackendDriver::ShownError shown;
    TButton& button = *Form().ButtonAct;
    Form().ClickAction = [&] {
        deepest = std::max(deepest, ++depth);
        if (depth == Deepest) {
            shown = Driver().AnswerErrorBox([&] { Platform().ShowError("Deep", "200 loops down"); });
        } else if (!stuck) {
            const int clicks = Form().Clicks;
            Driver().QueueClick(button);
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (Form().Clicks == clicks && !stuck) {
                Application->ProcessMessages();
                stuck = std::chrono::steady_clock::now() > deadline;
            }
        }
        --depth;
    };
    Driver().Click(button);
    EXPECT_FALSE(stuck) << "a queued click was not handled by the loop " << deepest << " deep";
    EXPECT_EQ(deepest, Deepest);
    EXPECT_EQ(Form().Clicks, Deepest);
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(shown.Title, "Deep");
    EXPECT_EQ(shown.Message, "200 loops down");
    // And the outermost loop goes on as before.
    Form().ClickAction = nullptr;
    Driver().Click(button);
    EXPECT_EQ(Form().Clicks, Deepest + 1);
}

}  // namespace
