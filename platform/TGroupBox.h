#pragma once

#include "platform/TWinControl.h"

// A framed group with a caption; the controls inside it are placed relative to its corner.
class TGroupBox : public TWinControl {
public:
    TGroupBox(TComponent* owner, TWinControl* parent);
    bool ShowsPicture() const override { return true; }
};
