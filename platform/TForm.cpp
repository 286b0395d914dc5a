#include "TForm.h"

#include <cmath>

#include "Backend.h"
#include "TApplication.h"
#include "TButton.h"
#include "TEdit.h"
#include "TGroupBox.h"
#include "TImage.h"
#include "TLabel.h"
#include "TPaintBox.h"
#include "TRadioGroup.h"
#include "TTimer.h"
#include "TTrackBar.h"

TForm::TForm(TComponent* owner) : TWinControl(owner, nullptr), self_(std::make_shared<TForm*>(this)) {
    SetPeer(Application->PlatformBackend().CreateFormPeer(*this));
    // One screen update per batch of drawing: the window shows the changes once control returns
    // to the message loop, however many cells were drawn in between.
    picture_.SetOnDirty([weak = std::weak_ptr<TForm*>(self_)] {
        Application->PlatformBackend().Post([weak] {
            if (const auto form = weak.lock()) (*form)->ShowPicture(false);
        });
    });
}

TForm::~TForm() {
    // The controls' peers are children of the window's peer, and of the groups before them, so
    // they go first, the last created first.
    while (!components_.empty()) components_.pop_back();
}

FormPeer& TForm::Window() const { return static_cast<FormPeer&>(*Peer()); }

void TForm::SetClientSize(int width, int height) {
    bounds_ = {0, 0, width, height};
    Window().SetClientSize(width, height);
    picture_.Resize(width, height, Color(), Window().PictureMemory(width, height));
    if (picture_.Drawable()) Render(picture_.Rect());
}

void TForm::Refresh() { Render(picture_.Rect()); }

void TForm::Show() { Window().Show(); }

void TForm::Close() { Window().Close(); }

bool TForm::Showing() const { return Window().Showing(); }

void TForm::ShowPendingChanges(bool now) {
    ShowPicture(now);
    Window().ShowPendingChanges(now);
}

void TForm::ShowPicture(bool now) {
    if (!picture_.Dirty()) {
        picture_.TakeDirty();
        return;
    }
    // Within a frame of the last screen update the changes wait: the run loop's message
    // processing or the message loop going idle shows them.
    if (!now && !picture_.FrameDue()) return;
    Window().InvalidatePicture(picture_.TakeDirty());
}

TComponent* TForm::FindComponent(const std::string& name) const {
    for (const auto& component : components_)
        if (component->Name() == name) return component.get();
    return nullptr;
}

void TForm::InvalidateRect(const TRect& rect) {
    // Before the window is first shown there is no picture to keep up: showing renders it whole.
    if (picture_.Drawable()) Render(rect);
}

void TForm::Render(const TRect& area) {
    const TRect clip = area.Intersect(picture_.Rect());
    if (clip.Empty()) return;
    picture_.Fill(clip.Left, clip.Top, clip.Right, clip.Bottom, Color());
    RenderControl(*this, clip);
}

void TForm::RenderControl(const TWinControl& control, const TRect& area) {
    for (const TGraphicControl* graphic : control.Graphics())
        if (graphic->Visible()) graphic->Paint(picture_, area);
    for (const TWinControl* child : control.Children()) {
        if (!child->Visible() || !child->ShowsPicture()) continue;
        const TRect inside = child->ClientRectInForm().Intersect(area);
        if (inside.Empty()) continue;
        picture_.Fill(inside.Left, inside.Top, inside.Right, inside.Bottom, child->Color());
        RenderControl(*child, inside);
    }
}

void TForm::Shown() {
    if (picture_.Drawable()) return;
    picture_.SetDrawable(true);
    Render(picture_.Rect());
}

bool TForm::CloseRequested() {
    if (Application->MainForm() != this) return true;
    Application->Terminate();
    return false;
}

void TForm::MouseDown(TMouseButton button, TShiftState shift, double x, double y) {
    const int px = static_cast<int>(std::floor(x));
    const int py = static_cast<int>(std::floor(y));
    const auto& graphics = Graphics();
    // The control painted last lies on top, so it takes the press.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        TGraphicControl* control = *it;
        const TRect bounds = control->BoundsRect();
        if (!control->Visible() || !bounds.Contains(px, py)) continue;
        if (control->OnMouseDown) {
            const int cx = px - bounds.Left;
            const int cy = py - bounds.Top;
            Application->Dispatch(
                [control, button, shift, cx, cy] { control->OnMouseDown(control, button, shift, cx, cy); });
        }
        return;
    }
}

namespace {

template <class Handler>
const Handler& FindHandler(const std::map<std::string, Handler>& handlers, const std::string& name) {
    const auto found = handlers.find(name);
    if (found == handlers.end()) throw Exception("The form has no event handler named " + name);
    return found->second;
}

std::string AccessibleNameOf(const ControlDesign& design) {
    if (!design.AccessibleName.empty()) return design.AccessibleName;
    const auto first = design.Caption.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return design.Caption.substr(first, design.Caption.find_last_not_of(' ') - first + 1);
}

void ApplyControlDesign(TControl& control, const ControlDesign& design, TWinControl& parent, const TFont& formFont,
                        const PublishedNames& published) {
    control.SetBounds(design.Left, design.Top, design.Width, design.Height);
    TFont font = formFont;
    font.Color = design.FontColor.value_or(parent.Font().Color);
    control.SetFont(font);
    control.SetColor(design.Color.value_or(parent.Color()));
    if (!design.Caption.empty()) control.SetCaption(design.Caption);
    if (auto* label = dynamic_cast<TLabel*>(&control)) label->SetWordWrap(design.WordWrap);
    if (auto* group = dynamic_cast<TRadioGroup*>(&control)) {
        group->SetItems(design.Items);
        group->SetItemIndex(design.ItemIndex);
    }
    if (auto* bar = dynamic_cast<TTrackBar*>(&control)) {
        bar->SetRange(design.Min, design.Max);
        bar->SetFrequency(design.Frequency);
        bar->SetThumbLength(design.ThumbLength);
        bar->SetPosition(design.Position);
    }
    if (auto* image = dynamic_cast<TImage*>(&control); image != nullptr && design.Picture)
        image->SetPicture(design.Picture());
    if (auto* windowed = dynamic_cast<TWinControl*>(&control)) windowed->SetTabOrder(design.TabOrder);
    control.SetVisible(design.Visible);
    control.SetAccessibleName(AccessibleNameOf(design));

    if (!design.OnClick.empty()) {
        auto* button = dynamic_cast<TButton*>(&control);
        if (button == nullptr) throw Exception(design.Name + " has no OnClick event");
        button->OnClick = FindHandler(published.NotifyHandlers, design.OnClick);
    }
    if (!design.OnMouseDown.empty()) {
        auto* graphic = dynamic_cast<TGraphicControl*>(&control);
        if (graphic == nullptr) throw Exception(design.Name + " has no OnMouseDown event");
        graphic->OnMouseDown = FindHandler(published.MouseHandlers, design.OnMouseDown);
    }
    if (!design.OnTimer.empty()) throw Exception(design.Name + " has no OnTimer event");
}

}  // namespace

void TForm::LoadDesign(const FormDesign& design, const PublishedNames& published) {
    SetCaption(design.Caption);
    SetColor(design.Color);
    SetClientSize(design.ClientWidth, design.ClientHeight);
    SetFont(design.Font);

    for (const ControlDesign& item : design.Controls) {
        TWinControl* parent = this;
        if (!item.Parent.empty()) {
            parent = dynamic_cast<TWinControl*>(FindComponent(item.Parent));
            if (parent == nullptr) throw Exception("The design has no group named " + item.Parent);
        }
        std::unique_ptr<TComponent> component;
        switch (item.Kind) {
            case ControlKind::PaintBox: component = std::make_unique<TPaintBox>(this, parent); break;
            case ControlKind::Label: component = std::make_unique<TLabel>(this, parent); break;
            case ControlKind::Button: component = std::make_unique<TButton>(this, parent); break;
            case ControlKind::Edit: component = std::make_unique<TEdit>(this, parent); break;
            case ControlKind::GroupBox: component = std::make_unique<TGroupBox>(this, parent); break;
            case ControlKind::RadioGroup: component = std::make_unique<TRadioGroup>(this, parent); break;
            case ControlKind::TrackBar: component = std::make_unique<TTrackBar>(this, parent); break;
            case ControlKind::Image: component = std::make_unique<TImage>(this, parent); break;
            case ControlKind::Timer: component = std::make_unique<TTimer>(this); break;
        }
        component->SetName(item.Name);
        TComponent& created = *component;
        components_.push_back(std::move(component));
        if (auto* timer = dynamic_cast<TTimer*>(&created)) {
            timer->SetInterval(item.Interval);
            timer->SetEnabled(item.Enabled);
            if (!item.OnTimer.empty()) timer->SetOnTimer(FindHandler(published.NotifyHandlers, item.OnTimer));
        } else {
            ApplyControlDesign(static_cast<TControl&>(created), item, *parent, Font(), published);
        }
    }

    for (const auto& [name, bind] : published.Fields) {
        TComponent* component = FindComponent(name);
        if (component == nullptr) throw Exception("The design has no control named " + name);
        bind(component);
    }
    Window().SetTabChain(TabChain());
}
