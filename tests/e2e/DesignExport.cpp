// Writes a window's design as JSON to standard output, for the end-to-end suite: the main window's,
// or with the argument "fault" the fault window's. Places are absolute in the client area, so no
// test adds up parents or types a coordinate.
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "core/GenerationColour.h"
#include "tests/e2e/fault/FaultWindowDesign.h"
#include "ui/MainWindowDesign.h"

namespace {

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            // The cast matters where char is signed: bytes from 0x80 up would be negative and be
            // taken for control characters.
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            // The escape needs seven characters: the backslash, the u, four hex digits and the
            // terminating zero.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + '"';
}

const char* KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::PaintBox: return "paintbox";
        case ControlKind::Label: return "label";
        case ControlKind::Button: return "button";
        case ControlKind::Edit: return "edit";
        case ControlKind::GroupBox: return "groupbox";
        case ControlKind::RadioGroup: return "radiogroup";
        case ControlKind::TrackBar: return "trackbar";
        case ControlKind::Image: return "image";
        case ControlKind::Timer: return "timer";
    }
    // Reached only for a value outside the cases above; a new ControlKind needs its own case or it
    // is exported under this name.
    return "unknown";
}

// Gives nullptr when no control has the name, which WriteControl takes as the end of the parent
// chain.
const ControlDesign* Find(const FormDesign& design, const std::string& name) {
    for (const ControlDesign& control : design.Controls)
        if (control.Name == name) return &control;
    return nullptr;
}

void WriteControl(std::ostream& out, const FormDesign& design, const ControlDesign& control) {
    int left = control.Left, top = control.Top;
    // Positions are relative to the parent, so the offsets of the whole chain are added up: a
    // control at left 10 in a group at left 200 is written with left 210. The chain must not
    // contain a cycle, or the loop would not end.
    for (const ControlDesign* parent = Find(design, control.Parent); parent; parent = Find(design, parent->Parent)) {
        left += parent->Left;
        top += parent->Top;
    }
    out << "{\"name\": " << Quoted(control.Name) << ", \"kind\": \"" << KindName(control.Kind)
        << "\", \"parent\": " << Quoted(control.Parent) << ", \"left\": " << left << ", \"top\": " << top
        << ", \"width\": " << control.Width << ", \"height\": " << control.Height
        << ", \"caption\": " << Quoted(control.Caption)
        << ", \"accessible_name\": " << Quoted(AccessibleNameOf(control))
        << ", \"visible\": " << (control.Visible ? "true" : "false") << ", \"tab_order\": " << control.TabOrder
        << ", \"items\": [";
    // The separator goes before each item except the first, so an empty list gives [].
    for (size_t i = 0; i < control.Items.size(); ++i) out << (i ? ", " : "") << Quoted(control.Items[i]);
    out << "], \"item_index\": " << control.ItemIndex << ", \"min\": " << control.Min << ", \"max\": " << control.Max
        << ", \"position\": " << control.Position << ", \"thumb_length\": " << control.ThumbLength << "}";
}

}  // namespace

int main(int argc, char** argv) {
    // Any other argument, or none, selects the main window.
    const bool fault = argc > 1 && std::string(argv[1]) == "fault";
    const FormDesign& design = fault ? FaultWindowDesign() : MainWindowDesign();
    std::ostringstream out;
    out << "{\"caption\": " << Quoted(design.Caption) << ", \"client_width\": " << design.ClientWidth
        << ", \"client_height\": " << design.ClientHeight << ", \"colour\": " << design.Color
        << ", \"birth_colour_offset\": " << BirthColourOffset << ", \"birth_colour_range\": " << BirthColourRange
        << ",\n \"controls\": [\n";
    for (size_t i = 0; i < design.Controls.size(); ++i) {
        out << "  ";
        WriteControl(out, design, design.Controls[i]);
        // JSON allows no comma after the last element.
        out << (i + 1 < design.Controls.size() ? ",\n" : "\n");
    }
    out << " ]}\n";
    std::cout << out.str();
    // A failed write gives exit code 1, so the caller need not find out from broken JSON.
    return std::cout.good() ? 0 : 1;
}
