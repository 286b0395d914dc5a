#include "platform/web/WebGraphicDescription.h"

#include "platform/TLabel.h"
#include "platform/web/WebPage.h"

WebGraphicDescription::WebGraphicDescription(WebBackend& backend, const TGraphicControl& control, int parent)
    : control_(control), element_(backend, WebObjectKind::Graphic, parent, nullptr), visible_(control.Visible()) {
    const TRect bounds = control.BoundsRect();
    life_element_bounds(element_.Handle(), bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    const bool text = dynamic_cast<const TLabel*>(&control) != nullptr;
    life_graphic_describe(element_.Handle(), text, control.AccessibleName().c_str());
    life_element_visible(element_.Handle(), visible_);
}

void WebGraphicDescription::Update() {
    if (control_.Visible() == visible_) return;
    visible_ = control_.Visible();
    life_element_visible(element_.Handle(), visible_);
}
