#include "TEdit.h"

#include "Backend.h"
#include "TApplication.h"

TEdit::TEdit(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent) {
    SetPeer(Application->PlatformBackend().CreateEditPeer(*this, ParentPeer()));
}

void TEdit::SetText(const std::string& text) {
    // Writing the text it already shows would only cost a repaint; a run writes three boxes an iteration.
    if (text == text_) return;
    text_ = text;
    static_cast<EditPeer*>(Peer())->SetText(text);
}
