/*
 * Builds and clears away what a program test runs on: a folder named after the test, the main
 * window on the test backend, and the global simulation state. SetUp makes the folder and opens
 * the window without its timer; a test may destroy the forms and call OpenWindow again to start
 * differently. Errors reach the test through the application's exception handler, which TearDown
 * takes off again because it points at the fixture.
 */
#include "tests/control/ProgramFixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "control/Controller.h"
#include "core/PatternPlacement.h"
#include "core/PatternReader.h"
#include "platform/TApplication.h"

void ProgramTest::SetUp() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Parameterised tests have a '/' in their names.
    std::string name = std::string("life-control-") + test->test_suite_name() + "-" + test->name();
    // A slash left in the name would make nested folders.
    std::replace(name.begin(), name.end(), '/', '_');
    folder_ = std::filesystem::temp_directory_path() / name;
    // Removes what a run that stopped before TearDown may have left, which would otherwise show up
    // in Files.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    OpenWindow(false);
}

void ProgramTest::OpenWindow(bool keepTimer) {
    IterationCount = 0;
    StopRequested = false;
    PlotMode = 0;
    PopulationHistory = {};
    errors.clear();
    Platform().Errors.clear();
    Platform().Clipboard.reset();
    Platform().Link.reset();
    // Set before the form is created, so that an exception reported during creation is recorded
    // too.
    Application->OnException = [this](const Exception& e) { errors.push_back(e.Message()); };
    Application->CreateForm(Form1);
    if (!keepTimer) Form1->Timer1->SetEnabled(false);
    Form1->Show();
}

void ProgramTest::TearDown() {
    Application->DestroyForms();
    Application->OnException = nullptr;
    Application->Arguments.clear();
    Form1 = nullptr;
    Platform().OpenAnswers.clear();
    Platform().SaveAnswers.clear();
    Platform().SaveSuggestions.clear();
    Platform().SavedFiles.clear();
    // Whatever a test posted and did not handle goes with its window.
    HandleMessages();
    std::filesystem::remove_all(folder_);
}

// A timer fires at most once a call, however often its interval fits: 100 ms in a step of 1000
// gives one firing. Time is not added up between calls, so two steps of 500 do not fire a timer of
// 1000. Negative intervals are skipped.
void ProgramTest::PassTime(int milliseconds) {
    Platform().Time += std::chrono::milliseconds(milliseconds);
    // A copy is walked because a handler may change the backend's list while it runs.
    const std::vector<TestBackend::Timer*> timers = Platform().Timers;
    for (TestBackend::Timer* timer : timers)
        if (timer->Interval >= 0 && timer->Interval <= milliseconds) timer->Fire();
}

namespace {
// A narrow path is in the system's code page on Windows, not UTF-8.
std::filesystem::path PathOfUtf8(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}
std::string Utf8Of(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}
}  // namespace

std::string ProgramTest::PathIn(const std::string& name) const { return Utf8Of(folder_ / PathOfUtf8(name)); }

std::string ProgramTest::WriteFile(const std::string& name, const std::string& bytes) const {
    const std::string path = PathIn(name);
    // The stream is a temporary, closed at the end of the statement, so the file is complete when
    // its path is returned.
    std::ofstream(PathOfUtf8(path), std::ios::binary) << bytes;
    return path;
}

std::string ProgramTest::ReadFile(const std::string& path) {
    std::ifstream in(PathOfUtf8(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> ProgramTest::Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        names.push_back(Utf8Of(entry.path().filename()));
    // Directory order is unspecified; sorting lets tests compare the whole list.
    std::sort(names.begin(), names.end());
    return names;
}

WorldGrid WorldOf(const std::string& text) { return PatternWorld(ReadPattern(text)); }
