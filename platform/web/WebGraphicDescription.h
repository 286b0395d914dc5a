#pragma once

#include "platform/GraphicDescription.h"
#include "platform/web/WebObject.h"

// What a screen reader finds for a label, a picture or a paint box, which are pixels of the
// canvas: an invisible element at the control's place in its parent's element, with the label's
// text or the control's accessible name, shown while the control is.
class WebGraphicDescription {
public:
    WebGraphicDescription(WebBackend& backend, const GraphicDescription& description);
    // Follows the control as it is described now.
    void Update(const GraphicDescription& description);

private:
    WebObject element_;
    GraphicDescription shown_;
};
