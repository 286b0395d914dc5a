#include "TForm.h"

#include <QWidget>

#include "AccessibleFactory.h"
#include "FormSurface.h"
#include "FormWidget.h"
#include "TButton.h"
#include "TEdit.h"
#include "TGroupBox.h"
#include "TImage.h"
#include "TLabel.h"
#include "TPaintBox.h"
#include "TRadioGroup.h"
#include "TTimer.h"
#include "TTrackBar.h"

TForm::TForm(TComponent* owner)
    : TWinControl(owner, nullptr), window_(std::make_unique<FormWidget>(*this)) {
    InstallAccessibleFactory();
    SetWidget(window_.get());
    surface_ = std::make_unique<FormSurface>(*this);
}

TForm::~TForm() {
    // The controls refer to widgets of the window, so they go first.
    components_.clear();
    window_.reset();
}

void TForm::SetCaption(const std::string& caption) {
    TWinControl::SetCaption(caption);
    window_->setWindowTitle(QString::fromStdString(caption));
}

void TForm::SetClientSize(int width, int height) {
    bounds_ = {0, 0, width, height};
    window_->resize(width, height);
    surface_->Resize(width, height);
}

void TForm::Refresh() {
    surface_->Render(surface_->Image().rect());
    window_->update();
}

void TForm::Show() { window_->show(); }

void TForm::ShowPendingChanges(bool now) { static_cast<FormWidget*>(window_.get())->ShowPendingChanges(now); }

void TForm::Close() { window_->close(); }

bool TForm::Showing() const { return window_->isVisible(); }

TComponent* TForm::FindComponent(const std::string& name) const {
    for (const auto& component : components_)
        if (component->Name() == name) return component.get();
    return nullptr;
}

void TForm::InvalidateRect(const TRect& rect) {
    // Before the window is first shown there is no picture to keep up: showing renders it whole.
    if (surface_ != nullptr && surface_->Drawable())
        surface_->Render(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()));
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

void ApplyAccessibleName(TControl& control, const ControlDesign& design, TWinControl& parent) {
    const std::string name = AccessibleNameOf(design);
    if (name.empty()) return;
    if (auto* windowed = dynamic_cast<TWinControl*>(&control); windowed != nullptr && windowed->Widget() != nullptr)
        windowed->Widget()->setAccessibleName(QString::fromStdString(name));
    else if (auto* graphic = dynamic_cast<TGraphicControl*>(&control))
        parent.SetGraphicAccessibleName(graphic, name);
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
    ApplyAccessibleName(control, design, parent);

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
    SetClientSize(design.ClientWidth, design.ClientHeight);
    SetColor(design.Color);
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
    ApplyTabOrder();
}
