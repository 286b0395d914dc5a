/*
 * Turns each design entry into a live component in one pass, then fills the form's fields in a
 * second. Create finds the parent, checks the events, and lets Add name the component, store it
 * and give it its basic look, before the properties of its kind and finally visibility, accessible
 * name and handlers go on. Groups are entered in parents_ as they are made, so a group must stand
 * before its children in the list. A mismatch throws midway, and components already stored stay in
 * the caller's vector.
 */
#include "platform/DesignLoader.h"

#include <type_traits>

#include "platform/TButton.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/TGroupBox.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TPaintBox.h"
#include "platform/TRadioGroup.h"
#include "platform/TTimer.h"
#include "platform/TTrackBar.h"

namespace {

template <class Handler>
const Handler& FindHandler(const std::map<std::string, Handler>& handlers, const std::string& name) {
    const auto found = handlers.find(name);
    if (found == handlers.end()) throw Exception("The form has no event handler named " + name);
    return found->second;
}

}  // namespace

std::string AccessibleNameOf(const ControlDesign& design) {
    return design.AccessibleName.empty() ? TControl::NameOfCaption(design.Caption) : design.AccessibleName;
}

DesignLoader::DesignLoader(TForm& form, std::vector<std::unique_ptr<TComponent>>& components,
                           const PublishedNames& published)
    : form_(form), components_(components), published_(published) {}

// Fields are bound only after the whole list is created, so a field may name a control anywhere in
// the design. The check runs one way: a published field without a control throws, while a control
// without a field is accepted.
void DesignLoader::Load(const std::vector<ControlDesign>& controls) {
    for (const ControlDesign& item : controls) Create(item);
    for (const auto& [name, bind] : published_.Fields) {
        TComponent* component = form_.FindComponent(name);
        if (component == nullptr) throw Exception("The design has no control named " + name);
        bind(component);
    }
}

template <class Component>
Component& DesignLoader::Add(const ControlDesign& item, std::unique_ptr<Component> component) {
    component->SetName(item.Name);
    // The reference is taken before the move, which leaves the pointer empty. It stays good when
    // the vector grows, because only the owning pointers move, not the component.
    Component& added = *component;
    components_.push_back(std::move(component));
    // Decided at compile time, so the call is not even compiled for a component that is no
    // TControl and could not be passed to ApplyLook.
    if constexpr (std::is_base_of_v<TControl, Component>) ApplyLook(added, item);
    return added;
}

TWinControl& DesignLoader::ParentOf(const ControlDesign& item) const {
    if (item.Parent.empty()) return form_;
    const auto found = parents_.find(item.Parent);
    // Only group boxes and radio groups are entered in the map, so naming any other control as
    // parent throws too, as does naming a group that comes later in the list.
    if (found == parents_.end()) throw Exception("The design has no group named " + item.Parent);
    return *found->second;
}

void DesignLoader::Create(const ControlDesign& item) {
    TWinControl& parent = ParentOf(item);
    const bool graphic =
        item.Kind == ControlKind::PaintBox || item.Kind == ControlKind::Label || item.Kind == ControlKind::Image;
    // Checked before anything is made, so a wrong event adds no component. An Edit entry, for
    // example, passes false for all three flags, and an OnClick on it throws.
    CheckEvents(item, item.Kind == ControlKind::Button, graphic, item.Kind == ControlKind::Timer);
    switch (item.Kind) {
        case ControlKind::PaintBox: {
            ApplyGraphic(Add(item, std::make_unique<TPaintBox>(&form_, &parent)), item);
            break;
        }
        case ControlKind::Label: {
            auto& label = Add(item, std::make_unique<TLabel>(&form_, &parent));
            label.SetWordWrap(item.WordWrap);
            ApplyGraphic(label, item);
            break;
        }
        case ControlKind::Image: {
            auto& image = Add(item, std::make_unique<TImage>(&form_, &parent));
            // Calling an empty std::function would throw, so an entry without a picture source
            // leaves the image without one.
            if (item.Picture) image.SetPicture(item.Picture());
            ApplyGraphic(image, item);
            break;
        }
        case ControlKind::Button: {
            auto& button = Add(item, std::make_unique<TButton>(&form_, &parent));
            ApplyWindowed(button, item);
            if (!item.OnClick.empty()) button.OnClick = FindHandler(published_.NotifyHandlers, item.OnClick);
            break;
        }
        case ControlKind::Edit: ApplyWindowed(Add(item, std::make_unique<TEdit>(&form_, &parent)), item); break;
        case ControlKind::GroupBox: {
            auto& group = Add(item, std::make_unique<TGroupBox>(&form_, &parent));
            ApplyWindowed(group, item);
            // The map does not own the group; components_ does. A second group of the same name
            // would replace this entry for the controls after it.
            parents_[item.Name] = &group;
            break;
        }
        case ControlKind::RadioGroup: {
            auto& group = Add(item, std::make_unique<TRadioGroup>(&form_, &parent));
            group.SetItems(item.Items);
            group.SetItemIndex(item.ItemIndex);
            ApplyWindowed(group, item);
            parents_[item.Name] = &group;
            break;
        }
        case ControlKind::TrackBar: {
            auto& bar = Add(item, std::make_unique<TTrackBar>(&form_, &parent));
            // The range goes in before the position, so that the position is set against the
            // design's limits and not those the bar started with.
            bar.SetRange(item.Min, item.Max);
            bar.SetFrequency(item.Frequency);
            bar.SetThumbLength(item.ThumbLength);
            bar.SetPosition(item.Position);
            ApplyWindowed(bar, item);
            break;
        }
        case ControlKind::Timer: {
            auto& timer = Add(item, std::make_unique<TTimer>(form_));
            timer.SetInterval(item.Interval);
            timer.SetEnabled(item.Enabled);
            if (!item.OnTimer.empty()) timer.SetOnTimer(FindHandler(published_.NotifyHandlers, item.OnTimer));
            break;
        }
    }
}

void DesignLoader::ApplyLook(TControl& control, const ControlDesign& item) {
    const TWinControl& parent = *control.Parent();
    control.SetBounds(item.Left, item.Top, item.Width, item.Height);
    // Face and size come from the form, but an unset colour comes from the direct parent. With a
    // red FontColor on a group, a label in it that sets none is red too, in the form's face. This
    // relies on the parent having its own look already, which creation order ensures.
    TFont font = form_.Font();
    font.Color = item.FontColor.value_or(parent.Font().Color);
    control.SetFont(font);
    control.SetColor(item.Color.value_or(parent.Color()));
    if (!item.Caption.empty()) control.SetCaption(item.Caption);
}

void DesignLoader::ApplyPresence(TControl& control, const ControlDesign& item) {
    control.SetVisible(item.Visible);
    // An empty AccessibleName falls back on the caption, so this must run after ApplyLook has set
    // it.
    if (item.AccessibleName.empty())
        control.NameAfterCaption();
    else
        control.SetAccessibleName(item.AccessibleName);
}

void DesignLoader::ApplyWindowed(TWinControl& control, const ControlDesign& item) {
    control.SetTabOrder(item.TabOrder);
    ApplyPresence(control, item);
}

void DesignLoader::ApplyGraphic(TGraphicControl& control, const ControlDesign& item) {
    ApplyPresence(control, item);
    if (!item.OnMouseDown.empty()) control.OnMouseDown = FindHandler(published_.MouseHandlers, item.OnMouseDown);
}

void DesignLoader::CheckEvents(const ControlDesign& item, bool click, bool mouseDown, bool timer) const {
    if (!click && !item.OnClick.empty()) throw Exception(item.Name + " has no OnClick event");
    if (!mouseDown && !item.OnMouseDown.empty()) throw Exception(item.Name + " has no OnMouseDown event");
    if (!timer && !item.OnTimer.empty()) throw Exception(item.Name + " has no OnTimer event");
}
