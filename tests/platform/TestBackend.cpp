/*
 * Gives the shared window classes a backend that runs without a window system and lets tests see
 * what those classes asked of it. The Create functions hand out small peers; most drop what they
 * are told, while those for forms, edit boxes, track bars and timers write into the public lists
 * of TestBackend through references. The backend must therefore outlive its peers. Nothing happens
 * on its own: posted tasks run when Run or ProcessMessages is called, and a timer fires when a
 * test calls its Fire.
 */
#include "tests/platform/TestBackend.h"

#include "platform/Backend.h"
#include "platform/Picture.h"
#include "platform/TApplication.h"

namespace {

// A peer that ignores everything it is told.
template <class Interface>
class InertPeer : public Interface {
public:
    void SetVisible(bool) override {}
    void SetFont(const TFont&) override {}
};

template <class Interface>
class InertChild : public InertPeer<Interface> {
public:
    void SetBounds(const TRect&) override {}
    void SetColor(TColor) override {}
};

template <class Interface>
class InertCaptioned : public InertChild<Interface> {
public:
    void SetCaption(const std::string&) override {}
};

// Each text is stored with the address of the box's events object, so a test can tell which box
// showed it. Setting the same text twice adds two entries.
class Edit : public InertChild<EditPeer> {
public:
    Edit(std::vector<TestBackend::ShownText>& shown, const EditEvents& edit) : shown_(shown), edit_(edit) {}
    void SetText(const std::string& text) override { shown_.push_back({&edit_, text}); }

private:
    std::vector<TestBackend::ShownText>& shown_;
    const EditEvents& edit_;
};

class RadioGroup : public InertCaptioned<RadioGroupPeer> {
public:
    void SetItems(const std::vector<std::string>&) override {}
    void SetItemIndex(int) override {}
};

class TrackBar : public InertChild<TrackBarPeer>, public ThumbLengthPeer {
public:
    // The record is found by the bar's address and outlives the peer, so it is cleared here.
    // Otherwise a new bar at a reused address would start with the old one's position and count.
    explicit TrackBar(TestBackend::ShownTrackBar& shown) : shown_(shown) { shown_ = {}; }
    void SetRange(int min, int max) override {
        shown_.Min = min;
        shown_.Max = max;
    }
    void SetPosition(int position) override {
        shown_.Position = position;
        // Counts each call, even one that repeats the position, so a test can notice redundant
        // updates.
        ++shown_.PositionsSent;
    }
    void SetFrequency(int) override {}
    void SetThumbLength(int length) override { shown_.ThumbLength = length; }

private:
    TestBackend::ShownTrackBar& shown_;
};

class Form : public InertPeer<FormPeer>, public FocusStopPeer {
public:
    Form(TestBackend& backend, FormEvents& form)
        : frames_(backend.Frames), described_(backend.Described), backend_(backend), form_(form) {}
    void SetFocusStop(const TRect& bounds, const std::string& name, const FocusGrid& grid) override {
        backend_.FocusStops.push_back({bounds, name, grid});
    }
    void SetFocusItem(const FocusItem& item) override { backend_.FocusItems.push_back(item); }
    void Announce(const std::string& text) override { backend_.Announced.push_back(text); }
    void SetCaption(const std::string&) override {}
    void SetClientSize(int, int) override {}
    // Each call clears the picture to zero and may move the buffer, so a pointer from an earlier
    // call must not be used again. The sizes are widened before they are multiplied, which keeps
    // the product out of int range limits.
    Picture::Pixel* PictureMemory(int width, int height) override {
        // Memory of the peer's, as a backend that shows the picture from its own buffer has.
        memory_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
        return memory_.data();
    }
    void Show() override {
        // Set before the form is told, so that a handler run from Shown already finds Showing()
        // true.
        showing_ = true;
        form_.Shown();
    }
    void Close() override {
        // The form may refuse, and then the window stays showing.
        if (form_.CloseRequested()) showing_ = false;
    }
    bool Showing() const override { return showing_; }
    void ShowFrame(const std::vector<TRect>& boxes) override { frames_.push_back(boxes); }
    void SetTabChain(const std::vector<ControlPeer*>&) override {}
    void DescribeGraphics(const std::vector<GraphicDescription>& graphics) override { described_.push_back(graphics); }

private:
    std::vector<std::vector<TRect>>& frames_;
    std::vector<std::vector<GraphicDescription>>& described_;
    TestBackend& backend_;
    FormEvents& form_;
    bool showing_ = false;
    std::vector<Picture::Pixel> memory_;
};

// Registers its timer in the backend's list by address. The destructor takes the address out
// again, so the list holds no pointer to a destroyed timer.
class SystemTimer : public TimerPeer {
public:
    SystemTimer(std::vector<TestBackend::Timer*>& timers, std::function<void()> fire) : timers_(timers) {
        timer_.Fire = std::move(fire);
        timers_.push_back(&timer_);
    }
    ~SystemTimer() override { std::erase(timers_, &timer_); }
    void Start(int milliseconds) override { timer_.Interval = milliseconds; }
    void Stop() override { timer_.Interval = -1; }

private:
    std::vector<TestBackend::Timer*>& timers_;
    TestBackend::Timer timer_;
};

}  // namespace

std::unique_ptr<Backend> CreateBackend() { return std::make_unique<TestBackend>(); }

// The cast is unchecked: it relies on the application's backend having come from CreateBackend
// above.
TestBackend& TestBackend::Instance() { return static_cast<TestBackend&>(Application->PlatformBackend()); }

std::unique_ptr<FormPeer> TestBackend::CreateFormPeer(FormEvents& form) { return std::make_unique<Form>(*this, form); }

std::unique_ptr<CaptionedPeer> TestBackend::CreateButtonPeer(ButtonEvents&, ControlPeer&) {
    return std::make_unique<InertCaptioned<CaptionedPeer>>();
}

std::unique_ptr<EditPeer> TestBackend::CreateEditPeer(EditEvents& edit, ControlPeer&) {
    return std::make_unique<Edit>(ShownTexts, edit);
}

std::unique_ptr<CaptionedPeer> TestBackend::CreateGroupBoxPeer(ControlPeer&) {
    return std::make_unique<InertCaptioned<CaptionedPeer>>();
}

std::unique_ptr<RadioGroupPeer> TestBackend::CreateRadioGroupPeer(RadioGroupEvents&, ControlPeer&) {
    return std::make_unique<RadioGroup>();
}

std::unique_ptr<TrackBarPeer> TestBackend::CreateTrackBarPeer(TrackBarEvents& bar, ControlPeer&) {
    // The lookup creates the entry when the bar is new. References into a std::map survive later
    // insertions, so the peer can keep this one while other bars are added.
    return std::make_unique<TrackBar>(TrackBars[&bar]);
}

std::unique_ptr<TimerPeer> TestBackend::CreateTimerPeer(std::function<void()> fire) {
    return std::make_unique<SystemTimer>(Timers, std::move(fire));
}

// Counts bytes, so a character of several bytes in UTF-8 is as wide as several. "abc" measures 18
// by 13, and an empty text still has the line's height.
TSize TestBackend::TextExtent(const TFont&, const std::string& text) {
    return {CharWidth * static_cast<int>(text.size()), LineHeight};
}

// With x 10 and y 20, "a b" draws bars from 12 to 14 and from 24 to 26, both from 22 down to 31.
// The space draws nothing but keeps its width, because each position comes from the index.
void TestBackend::DrawText(Picture& picture, const TRect& clip, int x, int y, const TFont& font,
                           const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') continue;
        const int left = x + CharWidth * static_cast<int>(i) + 2;
        const TRect bar = TRect{left, y + 2, left + 2, y + LineHeight - 2}.Intersect(clip);
        if (!bar.Empty()) picture.Fill(bar.Left, bar.Top, bar.Right, bar.Bottom, font.Color);
    }
}

void TestBackend::Run() {
    // A Quit called before Run is forgotten. One called by a task takes effect once
    // ProcessMessages returns.
    quit_ = false;
    while (!quit_) {
        if (tasks_.Empty()) {
            // Going idle may post new tasks, so the queue is looked at again. Run ends only if it
            // is still empty, which keeps a test from looping forever with nothing to do.
            GoingIdle();
            if (tasks_.Empty()) return;
        }
        ProcessMessages();
    }
}
