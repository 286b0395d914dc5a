/*
 * Supplies the program's backend through CreateBackend and turns each request for a native control
 * into an exception thrown by Refuse.
 */
#include "tests/ui/RefusingBackend.h"

#include "platform/Exception.h"
#include "platform/TApplication.h"

std::unique_ptr<Backend> CreateBackend() { return std::make_unique<RefusingBackend>(); }

// The cast relies on the application's backend having come from CreateBackend above.
RefusingBackend& RefusingBackend::Instance() { return static_cast<RefusingBackend&>(Application->PlatformBackend()); }

void RefusingBackend::Refuse() const {
    if (refuse_ != nullptr) refuse_();
    // Reached when no refusal was set or the chosen one returned. Refuse must not return, because
    // the functions below have no peer to give back.
    throw Exception("No window system");
}

std::unique_ptr<FormPeer> RefusingBackend::CreateFormPeer(TForm&) { Refuse(); }

std::unique_ptr<CaptionedPeer> RefusingBackend::CreateButtonPeer(TButton&, ControlPeer&) { Refuse(); }

std::unique_ptr<EditPeer> RefusingBackend::CreateEditPeer(TEdit&, ControlPeer&) { Refuse(); }

std::unique_ptr<CaptionedPeer> RefusingBackend::CreateGroupBoxPeer(TGroupBox&, ControlPeer&) { Refuse(); }

std::unique_ptr<RadioGroupPeer> RefusingBackend::CreateRadioGroupPeer(TRadioGroup&, ControlPeer&) { Refuse(); }

std::unique_ptr<TrackBarPeer> RefusingBackend::CreateTrackBarPeer(TTrackBar&, ControlPeer&) { Refuse(); }

std::unique_ptr<TimerPeer> RefusingBackend::CreateTimerPeer(std::function<void()>) { Refuse(); }
