#pragma once

#include <string>

#include "TWinControl.h"

class TEdit : public TWinControl {
public:
    TEdit(TComponent* owner, TWinControl* parent);
    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);
    // The peer reports what the user typed.
    void TextEdited(const std::string& text) { text_ = text; }

private:
    std::string text_;
};
