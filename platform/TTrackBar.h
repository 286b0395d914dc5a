#pragma once

#include "TWinControl.h"

// A horizontal slider with tick marks below it.
class TTrackBar : public TWinControl {
public:
    TTrackBar(TComponent* owner, TWinControl* parent);
    int Position() const;
    void SetPosition(int position);  // kept within Min..Max
    int Min() const;
    int Max() const;
    void SetRange(int min, int max);
    void SetFrequency(int frequency);
    void SetThumbLength(int length);
};
