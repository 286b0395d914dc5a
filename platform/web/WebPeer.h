#pragma once

#include <string>

#include "platform/Backend.h"
#include "platform/Picture.h"
#include "platform/web/WebEventTarget.h"
#include "platform/web/WebObject.h"
#include "platform/web/WebPage.h"

// What every web peer has: its element on the page.
class WebPeerBase {
public:
    virtual ~WebPeerBase() = default;
    virtual int Element() const = 0;
};

// The handle of a peer's element, or 0 for none.
int ElementOf(const ControlPeer* peer);

// A native window (the form or a control) as one page element, for any of the peer interfaces.
// The element's events go to target, if any.
template <class Interface>
class WebPeer : public Interface, public WebPeerBase {
public:
    WebPeer(WebBackend& backend, WebObjectKind kind, const ControlPeer* parent, WebEventTarget* target)
        : object_(backend, kind, ElementOf(parent), target) {}

    int Element() const override { return object_.Handle(); }
    void SetVisible(bool visible) override { life_element_visible(Element(), visible); }
    void SetFont(const TFont& font) override {
        life_element_font(Element(), font.Name.c_str(), font.Height, Picture::ToPixel(font.Color));
    }

private:
    WebObject object_;
};

// A control placed in its parent's element, named for screen readers by its aria-label.
template <class Interface>
class WebChildPeer : public WebPeer<Interface>, public AccessiblePeer {
public:
    WebChildPeer(WebBackend& backend, WebObjectKind kind, const ControlPeer& parent, WebEventTarget* target = nullptr)
        : WebPeer<Interface>(backend, kind, &parent, target) {}

    void SetBounds(const TRect& bounds) override {
        life_element_bounds(this->Element(), bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    }
    void SetColor(TColor colour) override { life_element_colour(this->Element(), Picture::ToPixel(colour)); }
    void SetAccessibleName(const std::string& name) override { life_element_name(this->Element(), name.c_str()); }
};

// A control with a caption: a button's text, or a frame's legend.
template <class Interface>
class WebCaptionedPeer : public WebChildPeer<Interface> {
public:
    using WebChildPeer<Interface>::WebChildPeer;
    void SetCaption(const std::string& caption) override { life_element_caption(this->Element(), caption.c_str()); }
};
