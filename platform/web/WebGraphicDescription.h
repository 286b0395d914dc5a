#pragma once

#include "platform/web/WebObject.h"

class TGraphicControl;

// What a screen reader finds for a label, a picture or a paint box, which are pixels of the
// canvas: an invisible element at the control's place in its parent's element, with the label's
// text or the control's accessible name, shown while the control is.
class WebGraphicDescription {
public:
    WebGraphicDescription(WebBackend& backend, const TGraphicControl& control, int parent);
    // Follows the control's visibility.
    void Update();

private:
    const TGraphicControl& control_;
    WebObject element_;
    bool visible_;
};
