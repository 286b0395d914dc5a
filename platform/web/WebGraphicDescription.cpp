/*
 * Keeps one page element in step with a graphic control's description. The constructor sends
 * place, name and visibility once; Update sends again only what differs from the description it
 * was last given.
 */
#include "platform/web/WebGraphicDescription.h"

#include "platform/web/WebPage.h"
#include "platform/web/WebPeer.h"

namespace {

void Place(int element, const GraphicDescription& description) {
    const TRect bounds = description.BoundsOnParent();
    life_element_bounds(element, bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
}

void Name(int element, const GraphicDescription& description) {
    life_graphic_describe(element, description.Role == GraphicRole::Text, description.Name.c_str());
}

}  // namespace

// The null target means that the element is never registered for events.
WebGraphicDescription::WebGraphicDescription(WebBackend& backend, const GraphicDescription& description)
    : element_(backend, WebObjectKind::Graphic, ElementOf(description.Parent), nullptr), shown_(description) {
    Place(element_.Handle(), description);
    Name(element_.Handle(), description);
    life_element_visible(element_.Handle(), description.Visible);
}

void WebGraphicDescription::Update(const GraphicDescription& description) {
    if (description.BoundsOnParent() != shown_.BoundsOnParent()) Place(element_.Handle(), description);
    if (description.Name != shown_.Name) Name(element_.Handle(), description);
    if (description.Visible != shown_.Visible) life_element_visible(element_.Handle(), description.Visible);
    // Stored last, because the comparisons above need the description the element has been
    // showing.
    shown_ = description;
}
