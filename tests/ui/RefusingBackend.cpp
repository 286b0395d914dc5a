/*
 * Turns each request for a native control into an exception: the Create functions for peers all
 * end in Refuse, which never returns.
 */
#include "tests/ui/RefusingBackend.h"

#include "platform/Exception.h"
#include "platform/TApplication.h"

std::unique_ptr<Backend> CreateBackend() { return std::make_unique<RefusingBackend>(); }

// The cast is unchecked and relies on the application's backend having come from CreateBackend
// above.
RefusingBackend& RefusingBackend::Instance() { return static_cast<RefusingBackend&>(Application->PlatformBackend()); }

void RefusingBackend::Refuse() const {
    if (refuse_ != nullptr) refuse_();
    // Reached when no function was set or the set one returned, which keeps the [[noreturn]]
    // promise that lets the callers omit a return value.
    throw Exception("No window system");
}

std::unique_ptr<FormPeer> RefusingBackend::CreateFormPeer(FormEvents&) { Refuse(); }

std::unique_ptr<CaptionedPeer> RefusingBackend::CreateButtonPeer(ButtonEvents&, ControlPeer&) { Refuse(); }

std::unique_ptr<EditPeer> RefusingBackend::CreateEditPeer(EditEvents&, ControlPeer&) { Refuse(); }

std::unique_ptr<CaptionedPeer> RefusingBackend::CreateGroupBoxPeer(ControlPeer&) { Refuse(); }

std::unique_ptr<RadioGroupPeer> RefusingBackend::CreateRadioGroupPeer(RadioGroupEvents&, ControlPeer&) { Refuse(); }

std::unique_ptr<TrackBarPeer> RefusingBackend::CreateTrackBarPeer(TrackBarEvents&, ControlPeer&) { Refuse(); }

std::unique_ptr<TimerPeer> RefusingBackend::CreateTimerPeer(std::function<void()>) { Refuse(); }
