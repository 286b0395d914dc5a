#pragma once

#include <string>

#include "platform/Graphics.h"

class ControlPeer;

// What a graphic control is to a screen reader: a label's text, a picture, or a canvas to draw on.
enum class GraphicRole { Text, Picture, Canvas };

// A graphic control as a screen reader is told of it. It has no native window: it is pixels of the
// form's picture, so a backend describes it on the windowed control it lies on.
struct GraphicDescription {
    GraphicRole Role = GraphicRole::Text;
    std::string Name;
    // The control's place in the form's client area.
    TRect Bounds;
    // The control's own visibility: it shows while the windowed control it lies on shows too.
    bool Visible = true;
    // The peer of the windowed control it lies on (the form's own, or a group's), and where that
    // control's client area starts in the form's, for backends that describe it inside that control.
    const ControlPeer* Parent = nullptr;
    TPoint ParentOrigin;

    // The control's place in the client area of the control it lies on.
    TRect BoundsOnParent() const { return Bounds.Offset(-ParentOrigin.X, -ParentOrigin.Y); }
    bool operator==(const GraphicDescription&) const = default;
};
