#include "platform/web/WebFormPeer.h"

#include "platform/Backend.h"
#include "platform/web/RgbaCopy.h"
#include "platform/web/WebBackend.h"

namespace {

TMouseButton ToMouseButton(int domButton) {
    if (domButton == 2) return mbRight;
    if (domButton == 1) return mbMiddle;
    return mbLeft;
}

// The page's command as the form's.
FormCommand ToFormCommand(WebCommand command) {
    switch (command) {
        case WebCommand::Copy: return FormCommand::Copy;
        case WebCommand::Paste: return FormCommand::Paste;
        case WebCommand::Open: return FormCommand::Open;
        case WebCommand::Save: return FormCommand::Save;
        case WebCommand::CopyLink: break;
    }
    return FormCommand::CopyLink;
}

// The DOM's held buttons (1 left, 2 right, 4 middle) and keys as the window classes' shift state.
TShiftState ToShiftState(const WebEvent& event) {
    TShiftState shift = 0;
    if (event.Flags & 0x100) shift |= ssShift;
    if (event.Flags & 0x200) shift |= ssAlt;
    if (event.Flags & 0x400) shift |= ssCtrl;
    if (event.Flags & 1) shift |= ssLeft;
    if (event.Flags & 2) shift |= ssRight;
    if (event.Flags & 4) shift |= ssMiddle;
    if (event.Count >= 2) shift |= ssDouble;
    return shift;
}

}  // namespace

WebFormPeer::WebFormPeer(WebBackend& backend, FormEvents& form)
    : WebPeer(backend, WebObjectKind::Form, nullptr, this), backend_(backend), form_(form) {
    life_form_patterns(Element());
}

void WebFormPeer::SetVisible(bool visible) {
    if (visible)
        Show();
    else
        Hide();
}

void WebFormPeer::SetClientSize(int width, int height) {
    rgba_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    life_form_size(Element(), width, height, rgba_.data());
}

void WebFormPeer::Show() {
    life_form_show(Element());
    showing_ = true;
    form_.Shown();
}

void WebFormPeer::DescribeGraphics(const std::vector<GraphicDescription>& graphics) {
    graphics_ = graphics;
    // The same controls follow with the next frame, which a change without a drawing would
    // otherwise never bring: the form is asked for one as for a repaint held back.
    if (graphics_.size() == descriptions_.size()) {
        form_.RepaintHeldBack();
        return;
    }
    // Other controls than before: their elements are made again at once, as they are now.
    descriptions_.clear();
    descriptions_.resize(graphics_.size());
    FollowDescriptions();
}

void WebFormPeer::FollowDescriptions() {
    for (std::size_t i = 0; i < graphics_.size(); ++i) {
        if (descriptions_[i] != nullptr)
            descriptions_[i]->Update(graphics_[i]);
        else if (!graphics_[i].Name.empty())
            descriptions_[i] = std::make_unique<WebGraphicDescription>(backend_, graphics_[i]);
    }
}

void WebFormPeer::Close() {
    if (form_.CloseRequested()) Hide();
}

void WebFormPeer::Hide() {
    life_element_visible(Element(), false);
    showing_ = false;
}

void WebFormPeer::ShowFrame(const std::vector<TRect>& boxes) {
    const Picture& picture = form_.ClientPicture();
    // What is handed over now is what the next animation frame shows, and so are the controls it shows.
    FollowDescriptions();
    for (const TRect& box : boxes) {
        const TRect shown = box.Intersect(picture.Rect());
        if (shown.Empty()) continue;
        CopyAsRgba(picture, shown, rgba_.data());
        life_form_invalidate(Element(), shown.Left, shown.Top, shown.Right, shown.Bottom);
        for (const TextRun& run : picture.TextOver(shown)) {
            const TRect& box = run.Box;
            life_form_text(Element(), box.Left, box.Top, box.Right, box.Bottom, run.X, run.Y, run.Font.Name.c_str(),
                           run.Font.Height, run.Font.Color, run.Background, run.Text.c_str());
            for (const TRect& over : run.Overdrawn)
                life_form_overdrawn(Element(), over.Left, over.Top, over.Right, over.Bottom);
        }
    }
}

void WebFormPeer::SetTabChain(const std::vector<ControlPeer*>& chain) {
    // The page's order of elements is its tab order, with no tab index above 0.
    for (const ControlPeer* peer : chain)
        if (const int element = ElementOf(peer); element != 0) life_element_tab(element);
}

void WebFormPeer::HandleEvent(const WebEvent& event) {
    switch (event.Kind) {
        case WebEventKind::MouseDown:
            form_.MouseDown(ToMouseButton(event.Value), ToShiftState(event), event.X, event.Y);
            break;
        case WebEventKind::Command: {
            // A paste carries the paste event's text.
            const FormCommand command = ToFormCommand(static_cast<WebCommand>(event.Value));
            form_.CommandRaised(command, command == FormCommand::Paste ? WebBackend::HeldText() : std::nullopt);
            break;
        }
        case WebEventKind::Drop:
            if (const auto path = WebBackend::HeldText()) form_.FilesDropped({*path});
            break;
        default: break;
    }
}
