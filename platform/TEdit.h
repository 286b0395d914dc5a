#pragma once

#include <string>

#include "TWinControl.h"

class TEdit : public TWinControl {
public:
    TEdit(TComponent* owner, TWinControl* parent);
    std::string Text() const;
    void SetText(const std::string& text);
};
