#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Classes.h"
#include "platform/Exception.h"
#include "platform/Graphics.h"

class TComponent;

enum class ControlKind { PaintBox, Label, Button, Edit, GroupBox, RadioGroup, TrackBar, Image, Timer };

// One control of a window design, as the designer stores it. Places are relative to the parent.
struct ControlDesign {
    std::string Name;
    ControlKind Kind = ControlKind::Label;
    std::string Parent;  // empty: the window itself
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::string Caption;
    std::optional<TColor> FontColor;  // unset: the parent's font
    std::optional<TColor> Color;      // unset: the parent's colour
    bool Visible = true;
    int TabOrder = -1;
    bool WordWrap = false;
    std::vector<std::string> Items;  // radio group
    int ItemIndex = -1;
    int Min = 0;  // track bar
    int Max = 10;
    int Position = 0;
    int Frequency = 1;
    int ThumbLength = 20;
    std::function<TBitmap()> Picture;  // image
    int Interval = 1000;               // timer
    bool Enabled = true;
    std::string OnClick;
    std::string OnMouseDown;
    std::string OnTimer;
    std::string AccessibleName;  // empty: the caption without its surrounding spaces
};

// The name screen readers and tests know a control by: its own, else its caption without the
// surrounding spaces.
std::string AccessibleNameOf(const ControlDesign& design);

struct FormDesign {
    std::string Caption;
    int ClientWidth = 0;
    int ClientHeight = 0;
    TColor Color = clGray;
    TFont Font;
    std::vector<ControlDesign> Controls;
};

// What a form class offers the design by name: its control fields and its event handlers.
struct PublishedNames {
    std::vector<std::pair<std::string, std::function<void(TComponent*)>>> Fields;
    std::map<std::string, TNotifyEvent> NotifyHandlers;
    std::map<std::string, TMouseEvent> MouseHandlers;
};

// A field binder: the loader hands it the control of the field's name, which must be of its type.
template <class Control>
std::function<void(TComponent*)> BindField(Control*& field) {
    return [&field](TComponent* component) {
        field = dynamic_cast<Control*>(component);
        if (field == nullptr) throw Exception("A design control does not match the type of its field");
    };
}
