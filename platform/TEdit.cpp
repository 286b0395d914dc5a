#include "platform/TEdit.h"

#include "platform/Backend.h"
#include "platform/Exception.h"
#include "platform/TApplication.h"
#include "platform/TForm.h"

namespace {

TForm& FormOf(TWinControl* parent) {
    TWinControl* top = parent;
    while (top != nullptr && top->Parent() != nullptr) top = top->Parent();
    auto* form = dynamic_cast<TForm*>(top);
    if (form == nullptr) throw Exception("An edit box needs a form to lie on");
    return *form;
}

}  // namespace

TEdit::TEdit(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent), form_(FormOf(parent)) {
    SetPeer(Application->PlatformBackend().CreateEditPeer(*this, ParentPeer()));
}

TEdit::~TEdit() {
    if (pending_) form_.ForgetText(*this);
}

EditPeer* TEdit::Peer() const { return static_cast<EditPeer*>(TWinControl::Peer()); }

void TEdit::SetText(const std::string& text) {
    // Writing the text it already has would only cost a repaint; a run writes three boxes an iteration.
    if (text == text_) return;
    text_ = text;
    if (pending_) return;
    pending_ = true;
    form_.TextPending(*this);
}

void TEdit::TextEdited(const std::string& text) {
    text_ = text;
    shown_ = text;
}

void TEdit::ShowText() {
    pending_ = false;
    if (text_ == shown_) return;
    shown_ = text_;
    Peer()->SetText(text_);
}
