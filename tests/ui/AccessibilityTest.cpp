/*
 * Reads the main window through Qt's accessibility tree and compares it with the window's design.
 * The tree below the form is flattened into a list, nodes are picked from it by name and role, and
 * the tests check their place, visibility, value and text through the interfaces found. A search
 * walks the tree anew, so it sees the window as it is at that moment. Interfaces that a test keeps
 * are asked again after clicks, which shows that they report live state.
 */
#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>
#include <ostream>
#include <string>
#include <vector>

#include "platform/qt/QtPeer.h"
#include "tests/ui/WindowFixture.h"
#include "ui/MainWindowDesign.h"

namespace {

struct Node {
    QAccessibleInterface* iface;
    std::string name;
    QAccessible::Role role;
};

// Walks depth first and lists a parent before its children. The interface passed in is not listed
// itself, so the form is absent from the result.
void Collect(QAccessibleInterface* iface, std::vector<Node>& nodes) {
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (child == nullptr) continue;
        nodes.push_back({child, child->text(QAccessible::Name).toStdString(), child->role()});
        Collect(child, nodes);
    }
}

std::vector<Node> AccessibleTree() {
    std::vector<Node> nodes;
    Collect(QAccessible::queryAccessibleInterface(QtWidgetOf(Form1->Peer())), nodes);
    return nodes;
}

// Returns all matches, so that a caller can tell a missing control from two that share a name and
// role.
std::vector<Node> Find(const std::string& name, QAccessible::Role role) {
    std::vector<Node> found;
    for (const Node& node : AccessibleTree())
        if (node.name == name && node.role == role) found.push_back(node);
    return found;
}

// The control's place in the window's client area: its own place plus those of its groups.
QRect WindowRect(const TControl& control) {
    QRect rect(control.Left(), control.Top(), control.Width(), control.Height());
    // The walk stops before the control that has no parent, the form, whose Left and Top are not
    // offsets within its own client area. A control at 10 in a group at 200 comes out at 210.
    for (const TWinControl* group = control.Parent(); group != nullptr && group->Parent() != nullptr;
         group = group->Parent())
        rect.translate(group->Left(), group->Top());
    return rect;
}

QRect RelativeToWindow(QRect global) {
    // Accessibility rectangles are in screen coordinates. With the client area's corner at (100,
    // 50) on the screen, a rectangle at (130, 90) becomes one at (30, 40).
    return global.translated(-QtWidgetOf(Form1->Peer())->mapToGlobal(QPoint(0, 0)));
}

// Null means none or several: an ambiguous name fails a test just as a missing one does.
QAccessibleInterface* Only(const std::string& name, QAccessible::Role role) {
    const std::vector<Node> found = Find(name, role);
    return found.size() == 1 ? found.front().iface : nullptr;
}

using R = QAccessible::Role;

// A control of the design as an accessibility client finds it: by its name and its role.
struct Named {
    std::string control;
    std::string name;
    QAccessible::Role role;
};

void PrintTo(const Named& n, std::ostream* os) { *os << n.control; }

R RoleOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::PaintBox: return R::Canvas;
        case ControlKind::Label: return R::StaticText;
        case ControlKind::Button: return R::Button;
        case ControlKind::Edit: return R::EditableText;
        case ControlKind::GroupBox:
        case ControlKind::RadioGroup: return R::Grouping;
        case ControlKind::TrackBar: return R::Slider;
        case ControlKind::Image: return R::Graphic;
        // A timer has nothing on the screen; DesignedControls leaves it out before asking for a
        // role.
        case ControlKind::Timer: break;
    }
    return R::NoRole;
}

// Every control of the window's design but the timer, named as the design names it for
// accessibility, or else by its caption without the spaces that set it off from a group's frame.
std::vector<Named> DesignedControls() {
    std::vector<Named> controls;
    for (const ControlDesign& design : MainWindowDesign().Controls) {
        if (design.Kind == ControlKind::Timer) continue;
        std::string name = design.AccessibleName;
        if (name.empty()) {
            // For " Plot " first is 1 and the last non-space is at 4, so 4 - 1 + 1 = 4 characters
            // are kept. A caption of nothing but spaces leaves the name empty, which the test
            // reports.
            const auto first = design.Caption.find_first_not_of(' ');
            if (first != std::string::npos)
                name = design.Caption.substr(first, design.Caption.find_last_not_of(' ') - first + 1);
        }
        controls.push_back({design.Name, name, RoleOf(design.Kind)});
    }
    return controls;
}

class AccessibleNameTest : public WindowTest, public ::testing::WithParamInterface<Named> {};

}  // namespace

TEST_P(AccessibleNameTest, ControlIsFoundByItsNameAndRoleAtItsPlace) {
    const Named n = GetParam();
    auto* control = dynamic_cast<TControl*>(Form1->FindComponent(n.control));
    ASSERT_NE(control, nullptr);
    ASSERT_FALSE(n.name.empty()) << "the design names it neither for accessibility nor by a caption";
    const std::vector<Node> found = Find(n.name, n.role);
    ASSERT_EQ(found.size(), 1u) << "accessibles named \"" << n.name << "\" with that role";
    EXPECT_EQ(RelativeToWindow(found.front().iface->rect()), WindowRect(*control));
    // Hidden controls must be in the tree too, marked invisible, so the state is compared in both
    // directions.
    EXPECT_EQ(found.front().iface->state().invisible, !control->Visible());
    // Hit testing from the window finds every control that is not a group and not covered.
    if (control->Visible() && n.role != R::Grouping && n.control != "PaintBoxPhasePopPop") {
        QAccessibleInterface* hit = QAccessible::queryAccessibleInterface(QtWidgetOf(Form1->Peer()));
        // Taken from the accessible's own rectangle because childAt expects screen coordinates,
        // not window ones.
        const QPoint centre = found.front().iface->rect().center();
        // Goes down one level at a time; when childAt finds nothing more, hit still holds the
        // deepest accessible under the point.
        for (QAccessibleInterface* inner = hit; inner != nullptr; inner = inner->childAt(centre.x(), centre.y()))
            hit = inner;
        EXPECT_EQ(hit->text(QAccessible::Name).toStdString(), n.name);
    }
}

// The parameters are made inside InitGoogleTest, before main initializes the application, so
// DesignedControls may read the design but not Form1. The control's name becomes part of the
// test's name and so must be unique.
INSTANTIATE_TEST_SUITE_P(AllControls, AccessibleNameTest, ::testing::ValuesIn(DesignedControls()),
                         [](const auto& info) { return info.param.control; });

TEST_F(WindowTest, EveryAccessibleHasAName) {
    for (const Node& node : AccessibleTree()) EXPECT_FALSE(node.name.empty()) << "role " << node.role;
}

TEST_F(WindowTest, PlotChoicesAreRadioButtonsInThePlotGroup) {
    QAccessibleInterface* group = Only("Plot", R::Grouping);
    ASSERT_NE(group, nullptr);
    std::vector<std::string> items;
    for (int i = 0; i < group->childCount(); ++i)
        if (group->child(i)->role() == R::RadioButton)
            items.push_back(group->child(i)->text(QAccessible::Name).toStdString());
    // The order counts as well as the names, since a client steps through the children in this
    // order.
    EXPECT_EQ(items,
              (std::vector<std::string>{"Population vs. Iterations", "New Pop vs. Old Pop", "New dPop vs. Old dPop"}));
    EXPECT_TRUE(group->child(0)->state().checked);
}

TEST_F(WindowTest, StatisticsAndSpeedAreReadThroughAccessibility) {
    auto text = [](const char* name) {
        // The statistics reach the edit boxes with the next display frame.
        Application->ShowPendingChanges(true);
        QAccessibleInterface* box = Only(name, R::EditableText);
        // An ASSERT cannot be used in a lambda that returns a value, so a missing box is reported
        // here and "?" makes the caller's comparison fail as well.
        EXPECT_NE(box, nullptr) << name;
        if (box == nullptr || box->textInterface() == nullptr) return std::string("?");
        return box->textInterface()->text(0, box->textInterface()->characterCount()).toStdString();
    };
    QAccessibleInterface* speed = Only("Speed", R::Slider);
    ASSERT_NE(speed, nullptr);
    ASSERT_NE(speed->valueInterface(), nullptr);
    Form1->TrackBar1->SetPosition(37);
    // The bar was moved by the program, not by the user, and the interface fetched before the move
    // must still report the new position.
    EXPECT_EQ(speed->valueInterface()->currentValue().toInt(), 37);

    Click(Form1->ButtonResetAlive);
    EXPECT_EQ(speed->valueInterface()->currentValue().toInt(), FastPosition);
    // Every cell dies, and with the history still all zeros the population has repeated six times.
    Click(Form1->ButtonStep);
    EXPECT_EQ(text("Iterations"), "1");
    EXPECT_EQ(text("Population"), "0");
    EXPECT_EQ(text("Delta Population"), "0");
    EXPECT_EQ(speed->valueInterface()->currentValue().toInt(), 100);
    Click(Form1->ButtonCountCreatures);
    // The step left the world dead, so a census fills the boxes with 0 rather than leaving them
    // empty.
    EXPECT_EQ(text("Block count"), "0");
    EXPECT_EQ(text("North-west short fish count"), "0");
}

TEST_F(WindowTest, RepeatLegendBecomesVisibleToAccessibilityWithThePopulationPlot) {
    QAccessibleInterface* legend = Only("Population Repeats", R::StaticText);
    ASSERT_NE(legend, nullptr);
    EXPECT_TRUE(legend->state().invisible);
    // The label was found while hidden, so the same interface can be asked again once the
    // iteration has drawn the plot.
    Click(Form1->ButtonStep);
    EXPECT_FALSE(legend->state().invisible);
    EXPECT_FALSE(Only("6x", R::StaticText)->state().invisible);
}
