#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>
#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "MainWindowDesign.h"
#include "QtPeer.h"
#include "WindowFixture.h"

namespace {

struct Named {
    const char* control;
    const char* name;
    QAccessible::Role role;
};

void PrintTo(const Named& n, std::ostream* os) { *os << n.control; }

struct Node {
    QAccessibleInterface* iface;
    std::string name;
    QAccessible::Role role;
};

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

std::vector<Node> Find(const std::string& name, QAccessible::Role role) {
    std::vector<Node> found;
    for (const Node& node : AccessibleTree())
        if (node.name == name && node.role == role) found.push_back(node);
    return found;
}

// The control's place in the window's client area: its own place plus those of its groups.
QRect WindowRect(const TControl& control) {
    QRect rect(control.Left(), control.Top(), control.Width(), control.Height());
    for (const TWinControl* group = control.Parent(); group != nullptr && group->Parent() != nullptr;
         group = group->Parent())
        rect.translate(group->Left(), group->Top());
    return rect;
}

QRect RelativeToWindow(QRect global) {
    return global.translated(-QtWidgetOf(Form1->Peer())->mapToGlobal(QPoint(0, 0)));
}

QAccessibleInterface* Only(const std::string& name, QAccessible::Role role) {
    const std::vector<Node> found = Find(name, role);
    return found.size() == 1 ? found.front().iface : nullptr;
}

using R = QAccessible::Role;

const Named Controls[] = {
    {"PaintBoxPhasePopPop", "Phase plot", R::Canvas},
    {"PaintBoxPopTime", "Population plot", R::Canvas},
    {"PaintBoxWorld", "World", R::Canvas},
    {"Label5", "2x", R::StaticText},
    {"Label6", "3x", R::StaticText},
    {"Label7", "4x", R::StaticText},
    {"Label8", "5x", R::StaticText},
    {"Label9", "6x", R::StaticText},
    {"Label10", "Population Repeats", R::StaticText},
    {"GroupBoxStatistics", "Statistics", R::Grouping},
    {"GroupBoxControl", "Control", R::Grouping},
    {"Label3", "Slow", R::StaticText},
    {"Label4", "Fast", R::StaticText},
    {"ButtonStep", "Step", R::Button},
    {"ButtonRun", "Run", R::Button},
    {"ButtonStop", "Stop", R::Button},
    {"TrackBar1", "Speed", R::Slider},
    {"GroupBoxReset", "Reset", R::Grouping},
    {"ButtonRePaint", "Re-Paint", R::Button},
    {"ButtonResetDead", "Dead", R::Button},
    {"ButtonResetAlive", "Alive", R::Button},
    {"ButtonResetRandom", "Random", R::Button},
    {"ButtonResetRepeat", "Repeat", R::Button},
    {"Label1", "Iterations", R::StaticText},
    {"Label2", "Population", R::StaticText},
    {"LabelChangeInPop", "Delta Population", R::StaticText},
    {"ImageBlock", "Picture of a block", R::Graphic},
    {"ImageCross", "Picture of a cross", R::Graphic},
    {"Image3", "Picture of a horizontal bar", R::Graphic},
    {"ImageHHotdog", "Picture of a horizontal hot dog", R::Graphic},
    {"Image5", "Picture of a north-east long fish", R::Graphic},
    {"Image6", "Picture of a north-east short fish", R::Graphic},
    {"Image7", "Picture of a north-east wide fish", R::Graphic},
    {"Image8", "Picture of a north-west long fish", R::Graphic},
    {"Image9", "Picture of a north-west short fish", R::Graphic},
    {"Image10", "Picture of a north-west wide fish", R::Graphic},
    {"Image11", "Picture of a south-east long fish", R::Graphic},
    {"Image12", "Picture of a south-east short fish", R::Graphic},
    {"Image14", "Picture of a south-east wide fish", R::Graphic},
    {"Image13", "Picture of a south-west long fish", R::Graphic},
    {"Image15", "Picture of a south-west short fish", R::Graphic},
    {"Image16", "Picture of a south-west wide fish", R::Graphic},
    {"Image17", "Picture of a vertical bar", R::Graphic},
    {"ImageVHotdog", "Picture of a vertical hot dog", R::Graphic},
    {"RadioGroupShow", "Plot", R::Grouping},
    {"EditPopulation", "Population", R::EditableText},
    {"EditIterations", "Iterations", R::EditableText},
    {"EditDeltaPop", "Delta Population", R::EditableText},
    {"ButtonCountCreatures", "Count Creatures", R::Button},
    {"EditBlockCount", "Block count", R::EditableText},
    {"EditVHotDogCount", "Vertical hot dog count", R::EditableText},
    {"EditHHotDogCount", "Horizontal hot dog count", R::EditableText},
    {"EditCrossCount", "Cross count", R::EditableText},
    {"EditHBarCount", "Horizontal bar count", R::EditableText},
    {"EditVBarCount", "Vertical bar count", R::EditableText},
    {"EditNEWidefishCount", "North-east wide fish count", R::EditableText},
    {"EditSEWidefishCount", "South-east wide fish count", R::EditableText},
    {"EditSWWidefishCount", "South-west wide fish count", R::EditableText},
    {"EditNWWidefishCount", "North-west wide fish count", R::EditableText},
    {"EditNELongfishCount", "North-east long fish count", R::EditableText},
    {"EditSELongfishCount", "South-east long fish count", R::EditableText},
    {"EditSWLongfishCount", "South-west long fish count", R::EditableText},
    {"EditNWLongfishCount", "North-west long fish count", R::EditableText},
    {"EditNEShortfishCount", "North-east short fish count", R::EditableText},
    {"EditSEShortfishCount", "South-east short fish count", R::EditableText},
    {"EditSWShortfishCount", "South-west short fish count", R::EditableText},
    {"EditNWShortfishCount", "North-west short fish count", R::EditableText},
};

class AccessibleNameTest : public WindowTest, public ::testing::WithParamInterface<Named> {};

}  // namespace

TEST_P(AccessibleNameTest, ControlIsFoundByItsNameAndRoleAtItsPlace) {
    const Named n = GetParam();
    auto* control = dynamic_cast<TControl*>(Form1->FindComponent(n.control));
    ASSERT_NE(control, nullptr);
    const std::vector<Node> found = Find(n.name, n.role);
    ASSERT_EQ(found.size(), 1u) << "accessibles named \"" << n.name << "\" with that role";
    EXPECT_EQ(RelativeToWindow(found.front().iface->rect()), WindowRect(*control));
    EXPECT_EQ(found.front().iface->state().invisible, !control->Visible());
    // Hit testing from the window finds every control that is not a group and not covered.
    if (control->Visible() && n.role != R::Grouping && std::string(n.control) != "PaintBoxPhasePopPop") {
        QAccessibleInterface* hit = QAccessible::queryAccessibleInterface(QtWidgetOf(Form1->Peer()));
        const QPoint centre = found.front().iface->rect().center();
        for (QAccessibleInterface* inner = hit; inner != nullptr; inner = inner->childAt(centre.x(), centre.y()))
            hit = inner;
        EXPECT_EQ(hit->text(QAccessible::Name).toStdString(), n.name);
    }
}

INSTANTIATE_TEST_SUITE_P(AllControls, AccessibleNameTest, ::testing::ValuesIn(Controls),
                         [](const auto& info) { return std::string(info.param.control); });

TEST_F(WindowTest, EveryControlOfTheDesignHasANamedAccessible) {
    int placed = 0;
    for (const ControlDesign& design : MainWindowDesign().Controls) {
        if (design.Kind == ControlKind::Timer) continue;
        ++placed;
        const bool listed = std::any_of(std::begin(Controls), std::end(Controls),
                                        [&](const Named& n) { return design.Name == n.control; });
        EXPECT_TRUE(listed) << design.Name;
    }
    EXPECT_EQ(placed, static_cast<int>(std::size(Controls)));
    for (const Node& node : AccessibleTree()) EXPECT_FALSE(node.name.empty()) << "role " << node.role;
}

TEST_F(WindowTest, PlotChoicesAreRadioButtonsInThePlotGroup) {
    QAccessibleInterface* group = Only("Plot", R::Grouping);
    ASSERT_NE(group, nullptr);
    std::vector<std::string> items;
    for (int i = 0; i < group->childCount(); ++i)
        if (group->child(i)->role() == R::RadioButton)
            items.push_back(group->child(i)->text(QAccessible::Name).toStdString());
    EXPECT_EQ(items,
              (std::vector<std::string>{"Population vs. Iterations", "New Pop vs. Old Pop", "New dPop vs. Old dPop"}));
    EXPECT_TRUE(group->child(0)->state().checked);
}

TEST_F(WindowTest, StatisticsAndSpeedAreReadThroughAccessibility) {
    auto text = [](const char* name) {
        // The statistics reach the edit boxes with the next display frame.
        Application->ShowPendingChanges(true);
        QAccessibleInterface* box = Only(name, R::EditableText);
        EXPECT_NE(box, nullptr) << name;
        if (box == nullptr || box->textInterface() == nullptr) return std::string("?");
        return box->textInterface()->text(0, box->textInterface()->characterCount()).toStdString();
    };
    QAccessibleInterface* speed = Only("Speed", R::Slider);
    ASSERT_NE(speed, nullptr);
    ASSERT_NE(speed->valueInterface(), nullptr);
    Form1->TrackBar1->SetPosition(37);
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
    EXPECT_EQ(text("Block count"), "0");
    EXPECT_EQ(text("North-west short fish count"), "0");
}

TEST_F(WindowTest, RepeatLegendBecomesVisibleToAccessibilityWithThePopulationPlot) {
    QAccessibleInterface* legend = Only("Population Repeats", R::StaticText);
    ASSERT_NE(legend, nullptr);
    EXPECT_TRUE(legend->state().invisible);
    Click(Form1->ButtonStep);
    EXPECT_FALSE(legend->state().invisible);
    EXPECT_FALSE(Only("6x", R::StaticText)->state().invisible);
}
