#pragma once

#include <memory>
#include <vector>

#include "platform/web/WebFocusStop.h"
#include "platform/web/WebGraphicDescription.h"
#include "platform/web/WebPeer.h"

class FormEvents;

// The form's client area on the page: a canvas that shows the form's picture, under the
// elements of its windowed controls. Mouse presses on the canvas go to the form, and so do files
// dropped on the page; the page's copy and paste events and the keys it takes from the browser
// raise the form's commands (CopyLink among them: the page has an address). The picture's
// dirty boxes are copied in the canvas's byte order as they are handed over, and the page puts
// them on the canvas at its next animation frame. The graphic controls get elements of their own
// for screen readers as soon as the form describes them, and follow the descriptions with the
// frame that shows the controls as described. Announcements go to a polite live region.
class WebFormPeer : public WebPeer<FormPeer>, public FocusStopPeer, public WebEventTarget {
public:
    WebFormPeer(WebBackend& backend, FormEvents& form);

    void SetCaption(const std::string& caption) override { life_element_caption(Element(), caption.c_str()); }
    void SetVisible(bool visible) override;
    void SetClientSize(int width, int height) override;
    Picture::Pixel* PictureMemory(int, int) override { return nullptr; }
    void Show() override;
    void Close() override;
    bool Showing() const override { return showing_; }
    void ShowFrame(const std::vector<TRect>& boxes) override;
    void SetTabChain(const std::vector<ControlPeer*>& chain) override;
    void DescribeGraphics(const std::vector<GraphicDescription>& graphics) override;
    void HandleEvent(const WebEvent& event) override;
    void Announce(const std::string& text) override { life_form_announce(Element(), text.c_str()); }
    void SetFocusStop(const TRect& bounds, const std::string& name, const FocusGrid& grid) override {
        focusStop_ = std::make_unique<WebFocusStop>(backend_, form_, Element(), bounds, name, grid);
    }
    void SetFocusItem(const FocusItem& item) override {
        if (focusStop_) focusStop_->SetItem(item);
    }

private:
    void Hide();
    // Gives the named graphic controls their elements, and the elements their descriptions.
    void FollowDescriptions();

    WebBackend& backend_;
    FormEvents& form_;
    std::vector<GraphicDescription> graphics_;
    // One for each of graphics_, null for a control without a name.
    std::vector<std::unique_ptr<WebGraphicDescription>> descriptions_;
    std::vector<std::uint32_t> rgba_;
    std::unique_ptr<WebFocusStop> focusStop_;
    bool showing_ = false;
};
