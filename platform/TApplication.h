#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/Classes.h"
#include "platform/Exception.h"
#include "platform/TForm.h"

class Backend;

// The program's application object: it owns the forms and runs the message loop of the backend
// that the program is linked with.
class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    // Starts the backend: the window system connection.
    void Initialize();
    // The backend, started on first use.
    Backend& PlatformBackend();

    // Stores the new form in reference before its constructor runs, as the constructor may reach
    // the form through it. The first form created is the main form. If the constructor throws,
    // reference is set back to nullptr and the exception goes on.
    template <class Form>
    void CreateForm(Form*& reference) {
        void* memory = ::operator new(sizeof(Form));
        reference = static_cast<Form*>(memory);
        try {
            new (memory) Form(this);
        } catch (...) {
            reference = nullptr;
            ::operator delete(memory);
            throw;
        }
        AdoptForm(std::unique_ptr<TForm>(reference));
    }

    // Shows the main form and handles messages until the main form is closed.
    void Run();
    // Handles every message waiting now, running their handlers, and returns.
    void ProcessMessages();
    // Ends the message loop; Terminated() tells loops of the program's own to end too.
    void Terminate();
    bool Terminated() const { return terminated_; }
    // Waits without handling messages, the backend's way (a browser page must not freeze while it
    // waits); the run loop's delay.
    void Wait(unsigned milliseconds);
    // Brings every form's screen up to date once a display frame is due (or at once, when now is
    // set); the backend's message loop does it at once whenever it goes idle.
    void ShowPendingChanges(bool now);

    // The standard error box: error icon, Title as caption, the message as text.
    void ShowException(const Exception& error);
    // Hands the error to OnException when set, else shows the error box.
    void HandleException(const Exception& error);
    // Runs one event handler. An exception it throws is handled by HandleException and the
    // program goes on.
    void Dispatch(const std::function<void()>& handler);

    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }
    // Destroys every form; the next form created becomes the main form.
    void DestroyForms();

    std::string Title;
    // The command line's arguments after the program's name, in UTF-8.
    std::vector<std::string> Arguments;
    std::function<void(const Exception&)> OnException;

private:
    void AdoptForm(std::unique_ptr<TForm> form);
    // Lets go of the forms and the backend when the process ends.
    void Shutdown();

    std::unique_ptr<Backend> backend_;
    std::vector<std::unique_ptr<TForm>> forms_;
    bool terminated_ = false;
};

// The program's application object. The shared layer reaches it only through the forms it owns.
extern TApplication* Application;
