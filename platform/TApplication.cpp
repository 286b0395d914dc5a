#include "platform/TApplication.h"

#include <cstdio>
#include <cstdlib>

#include "platform/Backend.h"

namespace {

TApplication applicationObject;

// What is let go at exit stays reachable from here, so that leak checkers see it as kept on purpose.
struct KeptAtExit {
    std::vector<TForm*> forms;
    std::vector<Backend*> backends;
};
KeptAtExit* keptAtExit = nullptr;

}  // namespace

TApplication* Application = &applicationObject;

TApplication::TApplication() = default;

TApplication::~TApplication() { Shutdown(); }

void TApplication::Shutdown() {
    // At exit some of the window system's own globals may already be gone, and destroying a
    // window then crashes. The process is ending, so the system takes their memory back.
    if (forms_.empty() && backend_ == nullptr) return;
    if (keptAtExit == nullptr) keptAtExit = new KeptAtExit;
    for (auto& form : forms_) keptAtExit->forms.push_back(form.release());
    forms_.clear();
    if (backend_ != nullptr) keptAtExit->backends.push_back(backend_.release());
}

void TApplication::Initialize() {
    if (backend_ != nullptr) return;
    backend_ = CreateBackend();
    // Whatever was drawn shows on the screen before the message loop waits for more.
    backend_->SetIdleHandler([this] { ShowPendingChanges(true); });
    // Lets go of the backend's objects at exit, before this object's destructor would delete them.
    static const bool registered = [] { return std::atexit([] { applicationObject.Shutdown(); }) == 0; }();
    static_cast<void>(registered);
}

Backend& TApplication::PlatformBackend() {
    if (backend_ == nullptr) Initialize();
    return *backend_;
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form) { forms_.push_back(std::move(form)); }

void TApplication::Run() {
    Backend& backend = PlatformBackend();
    if (TForm* form = MainForm()) form->Show();
    if (!terminated_) backend.Run();
}

void TApplication::ProcessMessages() {
    ShowPendingChanges(false);
    PlatformBackend().ProcessMessages();
}

void TApplication::ShowPendingChanges(bool now) {
    for (const auto& form : forms_) form->ShowPendingChanges(now);
}

void TApplication::Terminate() {
    terminated_ = true;
    PlatformBackend().Quit();
}

void TApplication::Wait(unsigned milliseconds) { PlatformBackend().Wait(milliseconds); }

void TApplication::ShowException(const Exception& error) {
    if (backend_ == nullptr) {
        std::fprintf(stderr, "%s\n", error.what());
        return;
    }
    backend_->ShowError(Title, error.Message());
}

void TApplication::HandleException(const Exception& error) {
    if (OnException)
        OnException(error);
    else
        ShowException(error);
}

void TApplication::Dispatch(const std::function<void()>& handler) {
    const auto show = [this](const Exception& error) { HandleException(error); };
    try {
        handler();
    } catch (const Exception& error) {
        show(error);
    } catch (const std::exception& error) {
        // The box shows no text for errors of other kinds; the text still goes somewhere to be read.
        std::fprintf(stderr, "%s: %s\n", Title.c_str(), error.what());
        show(Exception(""));
    } catch (...) {
        std::fprintf(stderr, "%s: an error of unknown kind\n", Title.c_str());
        show(Exception(""));
    }
}

void TApplication::DestroyForms() {
    forms_.clear();
    terminated_ = false;
}
