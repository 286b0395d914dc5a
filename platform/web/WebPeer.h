#pragma once

#include <string>

#include "Backend.h"
#include "Picture.h"
#include "WebEventTarget.h"
#include "WebObject.h"
#include "WebPage.h"

// What every web peer has: its element on the page.
class WebPeerBase {
public:
    virtual ~WebPeerBase() = default;
    virtual int Element() const = 0;
};

// The handle of a peer's element, or 0 for none.
int ElementOf(const ControlPeer* peer);

// A native control as one page element, for any of the peer interfaces. Events of the element are
// ignored unless a subclass handles them.
template <class Interface>
class WebPeer : public Interface, public WebPeerBase, public WebEventTarget {
public:
    WebPeer(WebBackend& backend, WebObjectKind kind, const ControlPeer* parent)
        : object_(backend, kind, ElementOf(parent), *this) {}

    int Element() const override { return object_.Handle(); }
    void SetBounds(const TRect& bounds) override {
        life_element_bounds(Element(), bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    }
    void SetVisible(bool visible) override { life_element_visible(Element(), visible); }
    void SetCaption(const std::string& caption) override { life_element_caption(Element(), caption.c_str()); }
    void SetFont(const TFont& font) override {
        life_element_font(Element(), font.Name.c_str(), font.Height, Picture::ToPixel(font.Color));
    }
    void SetColor(TColor colour) override { life_element_colour(Element(), Picture::ToPixel(colour)); }
    void SetAccessibleName(const std::string& name) override { life_element_name(Element(), name.c_str()); }
    void HandleEvent(const WebEvent&) override {}

private:
    WebObject object_;
};
