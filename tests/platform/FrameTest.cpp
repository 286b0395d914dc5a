/*
 * Checks when changes to a form reach the screen. Texts, picture changes and queued updates wait
 * until the form's frame interval has passed since the last frame, and then show together. A test
 * makes a change, moves the backend's clock and calls ProcessMessages, then looks at the frames
 * and texts the backend recorded. Moving the clock shows nothing by itself.
 */
#include <string>
#include <utility>
#include <vector>

#include "tests/platform/FormFixture.h"

namespace {

constexpr TColor Red = 0x0000FF;

// Something of the test's own that waits for the frame: it notes its name and how many frames had
// reached the screen when it showed, and may ask for the next frame again while it shows.
class NotedUpdate : public FrameUpdate {
public:
    // Keeps references to the notes and the form, so both must outlive the update.
    NotedUpdate(std::string name, std::vector<std::pair<std::string, std::size_t>>& notes, TForm& form)
        : name_(std::move(name)), notes_(notes), form_(form) {}
    // The frame count is noted before this frame reaches the backend, so an update in the first
    // frame notes 0. The flag is cleared before queueing, so one request gives one more showing
    // and not an endless row.
    void ShowInFrame() override {
        notes_.emplace_back(name_, TestBackend::Instance().Frames.size());
        if (!again_) return;
        again_ = false;
        form_.QueueFrameUpdate(*this);
    }
    void AskAgainOnce() { again_ = true; }

private:
    std::string name_;
    std::vector<std::pair<std::string, std::size_t>>& notes_;
    TForm& form_;
    bool again_ = false;
};

// The form's picture and edit boxes reach the screen together, at most once a display frame.
class FrameTest : public FormFixture {
protected:
    // Showing the first frame here starts the interval that the tests wait out, and clearing the
    // records lets them count from zero. With the form's own timer off, its ticks cannot add
    // changes.
    void SetUp() override {
        FormFixture::SetUp();
        Form().TimerTick->SetEnabled(false);
        Form().Show();
        // The first frame shows the whole window; each test starts just after it.
        Application->ProcessMessages();
        ASSERT_EQ(Backend().Frames.size(), 1u);
        Backend().Frames.clear();
        Backend().ShownTexts.clear();
    }
    static TestBackend& Backend() { return TestBackend::Instance(); }
    static void NextFrameIsDue() { Backend().Time += TForm::FrameMs; }
    // Also checks that the texts belong to the one edit box these tests write to.
    std::vector<std::string> ShownTexts() {
        std::vector<std::string> texts;
        for (const auto& shown : Backend().ShownTexts) {
            EXPECT_EQ(shown.Edit, Form().EditInGroup);
            texts.push_back(shown.Text);
        }
        return texts;
    }
};

// Text() gives the new value at once, while the screen waits. One millisecond short of the
// interval still shows nothing; after that "2" appears once and "1" not at all.
TEST_F(FrameTest, AnEditTextWaitsForTheNextFrameAndOnlyTheLatestIsShown) {
    Form().EditInGroup->SetText("1");
    Form().EditInGroup->SetText("2");
    EXPECT_EQ(Form().EditInGroup->Text(), "2");
    Application->ProcessMessages();
    Backend().Time += TForm::FrameMs - std::chrono::milliseconds(1);
    Application->ProcessMessages();
    EXPECT_TRUE(ShownTexts().empty()) << "within a frame of the last one";
    NextFrameIsDue();
    Application->ProcessMessages();
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"2"});
    EXPECT_EQ(Backend().Frames.size(), 1u);
}

// The first pixel comes too early for a frame and is kept. The second joins it once a frame is
// due, and both arrive as one box, columns 3 to 5 of row 4. A due frame with nothing changed is
// not sent.
TEST_F(FrameTest, PictureChangesWaitForTheNextFrameAndComeWithTheirBoxes) {
    Canvas().SetPixel(3, 4, Red);
    Application->ProcessMessages();
    EXPECT_TRUE(Backend().Frames.empty());
    NextFrameIsDue();
    Canvas().SetPixel(5, 4, Red);
    Application->ProcessMessages();
    ASSERT_EQ(Backend().Frames.size(), 1u);
    const TRect box = TTestForm::BoxRect;
    EXPECT_EQ(Backend().Frames[0], (std::vector<TRect>{{box.Left + 3, box.Top + 4, box.Left + 6, box.Top + 5}}));
    NextFrameIsDue();
    Application->ProcessMessages();
    EXPECT_EQ(Backend().Frames.size(), 1u) << "nothing changed since";
}

TEST_F(FrameTest, ATextAndADrawingShowInTheSameFrame) {
    NextFrameIsDue();
    Form().EditInGroup->SetText("42");
    Canvas().SetPixel(0, 0, Red);
    Application->ProcessMessages();
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"42"});
    EXPECT_EQ(Backend().Frames.size(), 1u);
}

// The clock is not moved, so no frame is due, and what shows can come only from Run having nothing
// left to do.
TEST_F(FrameTest, GoingIdleShowsWhatWaitsWithoutWaitingForTheFrame) {
    Form().EditInGroup->SetText("7");
    Canvas().SetPixel(0, 0, Red);
    Application->Run();
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"7"});
    EXPECT_EQ(Backend().Frames.size(), 1u);
}

// Typing replaces the waiting "5". Nothing is sent to the screen afterwards, and the value stays
// "55".
TEST_F(FrameTest, WhatTheUserTypedIsNotWrittenOverByAnOlderText) {
    Form().EditInGroup->SetText("5");
    Form().EditInGroup->TextEdited("55");
    NextFrameIsDue();
    Application->ProcessMessages();
    EXPECT_TRUE(ShownTexts().empty());
    EXPECT_EQ(Form().EditInGroup->Text(), "55");
}

using Notes = std::vector<std::pair<std::string, std::size_t>>;

// Both notes say 0 frames, so the updates ran before the picture was handed over, in the order
// they were queued. The frame comes although no pixel changed.
TEST_F(FrameTest, AnyUpdateWaitsForTheNextFrameAndShowsInOrderBeforeThePicture) {
    Notes notes;
    NotedUpdate first("first", notes, Form());
    NotedUpdate second("second", notes, Form());
    Form().QueueFrameUpdate(first);
    Form().QueueFrameUpdate(second);
    Application->ProcessMessages();
    EXPECT_TRUE(notes.empty()) << "within a frame of the last one";
    NextFrameIsDue();
    Application->ProcessMessages();
    EXPECT_EQ(notes, (Notes{{"first", 0}, {"second", 0}}));
    EXPECT_EQ(Backend().Frames.size(), 1u);
}

// Taking back an update queued ahead of another leaves the other in place. In the second half it
// was the only thing waiting, so no frame comes and the count stays at 1.
TEST_F(FrameTest, AnUpdateTakenBackDoesNotShowNorAsksForAFrame) {
    Notes notes;
    NotedUpdate kept("kept", notes, Form());
    NotedUpdate dropped("dropped", notes, Form());
    Form().QueueFrameUpdate(dropped);
    Form().QueueFrameUpdate(kept);
    Form().DropFrameUpdate(dropped);
    NextFrameIsDue();
    Application->ProcessMessages();
    EXPECT_EQ(notes, (Notes{{"kept", 0}}));
    Form().QueueFrameUpdate(dropped);
    Form().DropFrameUpdate(dropped);
    NextFrameIsDue();
    Application->ProcessMessages();
    EXPECT_EQ(Backend().Frames.size(), 1u) << "nothing waited for the second frame";
}

// The update queues itself again while it shows. Run in the same frame, it would leave two notes
// after the first ProcessMessages; instead the second note comes a frame later and counts 1 frame
// before it.
TEST_F(FrameTest, AnUpdateAskedForWhileAFrameShowsWaitsForTheNextFrame) {
    Notes notes;
    NotedUpdate update("update", notes, Form());
    update.AskAgainOnce();
    Form().QueueFrameUpdate(update);
    NextFrameIsDue();
    Application->ProcessMessages();
    EXPECT_EQ(notes, (Notes{{"update", 0}}));
    NextFrameIsDue();
    Application->ProcessMessages();
    EXPECT_EQ(notes, (Notes{{"update", 0}, {"update", 1}}));
    EXPECT_EQ(Backend().Frames.size(), 2u);
}

// The repaint is held to the frame interval like any change, but needs no changed pixels: the
// frame is sent with an empty list of boxes.
TEST_F(FrameTest, ARepaintThePeerHeldBackGetsAFrameOfItsOwn) {
    Form().RepaintHeldBack();
    Application->ProcessMessages();
    EXPECT_TRUE(Backend().Frames.empty());
    NextFrameIsDue();
    Application->ProcessMessages();
    ASSERT_EQ(Backend().Frames.size(), 1u);
    EXPECT_TRUE(Backend().Frames[0].empty()) << "the picture did not change";
}

}  // namespace
