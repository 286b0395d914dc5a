#include "platform/TEdit.h"

#include "platform/Backend.h"
#include "platform/TForm.h"

TEdit::TEdit(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent), form_(ParentForm()) {
    SetPeer(form_.PlatformBackend().CreateEditPeer(*this, ParentPeer()));
}

TEdit::~TEdit() {
    if (pending_) form_.DropFrameUpdate(*this);
}

EditPeer* TEdit::Peer() const { return static_cast<EditPeer*>(TWinControl::Peer()); }

void TEdit::SetText(const std::string& text) {
    // Writing the text it already has would only cost a repaint; a run writes three boxes an iteration.
    if (text == text_) return;
    text_ = text;
    if (pending_) return;
    pending_ = true;
    form_.QueueFrameUpdate(*this);
}

void TEdit::TextEdited(const std::string& text) {
    text_ = text;
    shown_ = text;
}

void TEdit::ShowInFrame() {
    pending_ = false;
    if (text_ == shown_) return;
    shown_ = text_;
    Peer()->SetText(text_);
}
