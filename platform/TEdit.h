#pragma once

#include <string>

#include "platform/Backend.h"
#include "platform/FrameUpdate.h"
#include "platform/TWinControl.h"

class EditPeer;
class TForm;

// A single-line edit box. A run writes its boxes every iteration, so a new text waits for the
// form's next display frame and only the latest text of each frame reaches the peer.
class TEdit : public TWinControl, public EditEvents, private FrameUpdate {
public:
    TEdit(TComponent* owner, TWinControl* parent);
    ~TEdit() override;
    EditPeer* Peer() const;
    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);
    // The peer reports what the user typed.
    void TextEdited(const std::string& text) override;

private:
    // The form's display frame is due: the peer shows the text, unless it shows it already.
    void ShowInFrame() override;

    TForm& form_;
    std::string text_;
    std::string shown_;
    bool pending_ = false;
};
