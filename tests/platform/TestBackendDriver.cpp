#include <filesystem>

#include "platform/TButton.h"
#include "tests/backend/BackendDriver.h"
#include "tests/platform/TestBackend.h"
#include "tests/platform/TestForm.h"

namespace {

// The test backend's driver. The backend has no input of its own, no screen and no clock that
// moves by itself: what the suite can hold it to is what it keeps (TestBackend.h's lists), its task
// queue and what it draws; its checklist marks the rest not driven.
class TestBackendDriver : public BackendDriver {
public:
    DutyStatus Status(Duty duty) const override {
        switch (duty) {
            case Duty::ThumbLength:
            case Duty::GraphicDescriptions:
            case Duty::Text:
            case Duty::PostedTasks:
            case Duty::Nesting:
            case Duty::Clipboard:
            case Duty::FileDialogs: return DutyStatus::Driven;
            case Duty::FileSaved: return DutyStatus::AtDefault;
            default: return DutyStatus::NotDriven;
        }
    }

    // The input the backend has no way to take: the cases that need it are not driven.
    void Press(double, double, TMouseButton) override {}
    // The click a native button reports, for the cases of other duties that click.
    void Click(TButton& button) override { button.Click(); }
    // The backend's queue is its task queue.
    void QueueClick(TButton& button) override {
        TButton* clicked = &button;
        Backend().Post([clicked] { clicked->Click(); });
    }
    void Type(TEdit&, const std::string&) override {}
    void Choose(TRadioGroup&, int) override {}
    void PressKey(TTrackBar&, BarKey) override {}
    void Focus(TWinControl&) override {}
    void PressTab() override {}
    void PressShiftTab() override {}
    void FocusStop() override {}
    void PressFocusedKey(int, bool) override {}
    void RequestClose() override {}
    void DropFiles(const std::vector<std::string>&) override {}
    std::string DropFolder() const override { return {}; }
    bool DropText(const std::string&) override { return false; }
    // The answer for whichever dialog comes next, and no other.
    void AnswerNextDialog(const std::optional<std::string>& path) override {
        TestBackend& backend = Backend();
        backend.OpenAnswers.assign(1, path);
        backend.SaveAnswers.assign(1, path);
    }
    void GiveCommand(TWinControl*, FormCommand) override {}
    void OthersCopy(const std::optional<std::string>& text) override { Backend().Clipboard = text; }
    std::optional<std::string> OthersPaste() override { return Backend().Clipboard; }
    ShownError AnswerErrorBox(const std::function<void()>& show) override {
        const std::size_t before = Backend().Errors.size();
        show();
        if (Backend().Errors.size() == before) return {};
        const TestBackend::Error& error = Backend().Errors.back();
        return {error.Title, error.Message, false};
    }

    bool HasFocus(const TWinControl&) override { return false; }
    bool StopHasFocus() override { return false; }
    std::string ShownText(const TEdit&) override { return {}; }
    int ShownItem(const TRadioGroup&) override { return -1; }
    int ShownPosition(const TTrackBar& bar) override { return Backend().TrackBars[&bar].Position; }
    std::optional<int> ShownThumbLength(const TTrackBar& bar) override { return Backend().TrackBars[&bar].ThumbLength; }
    TColor ShownPixel(int, int) override { return clBlack; }
    // The last descriptions the form handed its peer.
    std::optional<ReadGraphic> FindGraphic(const std::string& name) override {
        const auto& described = Backend().Described;
        if (described.empty()) return std::nullopt;
        for (const GraphicDescription& graphic : described.back())
            if (graphic.Name == name && graphic.Visible)
                return ReadGraphic{graphic.Role == GraphicRole::Text, graphic.Bounds};
        return std::nullopt;
    }
    std::optional<ReadItem> FocusItem() override { return std::nullopt; }
    std::string AccessibleName(const TWinControl&) override { return {}; }
    std::optional<std::string> LastOffered() override {
        const auto& saved = Backend().SavedFiles;
        if (saved.empty()) return std::nullopt;
        return std::filesystem::path(saved.back()).filename().string();
    }

private:
    static TestBackend& Backend() { return TestBackend::Instance(); }
};

}  // namespace

std::unique_ptr<BackendDriver> MakeBackendDriver(TTestForm&) { return std::make_unique<TestBackendDriver>(); }
