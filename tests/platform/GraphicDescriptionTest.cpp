/*
 * Checks the list of descriptions that a form hands its peer for its paint boxes and labels.
 * TestBackend keeps the lists handed over, so a test counts them to learn when the form spoke and
 * reads the last one for what it said. Expected lists start from AsDesigned, which fixes the index
 * of each control: 0 and 1 for the paint boxes, 2 for LabelOver, 3 for LabelInGroup.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/platform/FormFixture.h"

// Neither the peer nor ParentOrigin is printed, so two descriptions that differ just there look
// alike in a failure message.
void PrintTo(const GraphicDescription& d, std::ostream* os) {
    *os << "{role " << static_cast<int>(d.Role) << ", \"" << d.Name << "\", (" << d.Bounds.Left << ", " << d.Bounds.Top
        << ", " << d.Bounds.Right << ", " << d.Bounds.Bottom << "), " << (d.Visible ? "visible" : "hidden") << "}";
}

namespace {

// What the peer is told of the test form's graphic controls, and when.
class GraphicDescriptionTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        // Tests of other fixtures may have shown forms of their own.
        Described().clear();
    }
    static std::vector<std::vector<GraphicDescription>>& Described() { return TestBackend::Instance().Described; }
    // The descriptions as the window first shows, from the design: the form's own graphic controls
    // first, then those of the group, each in the order they were made.
    std::vector<GraphicDescription> AsDesigned() {
        const ControlPeer* form = Form().Peer();
        const ControlPeer* group = Form().GroupBoxSide->Peer();
        // Bounds are in the window, and the last pair is the origin of the parent that holds the
        // control: the label at 10, 20 in a group at 140, 40 lies at 150, 60.
        return {
            {GraphicRole::Canvas, "", TTestForm::BoxRect, true, form, {0, 0}},
            {GraphicRole::Canvas, "", TTestForm::BoxRect, true, form, {0, 0}},
            {GraphicRole::Text, "2x", TTestForm::LabelRect, false, form, {0, 0}},
            {GraphicRole::Text, "Inside", {150, 60, 200, 73}, true, group, {140, 40}},
        };
    }
};

TEST_F(GraphicDescriptionTest, TheWindowShowingFirstDescribesEachGraphicControl) {
    EXPECT_TRUE(Described().empty()) << "before the window shows";
    Form().Show();
    ASSERT_EQ(Described().size(), 1u);
    EXPECT_EQ(Described().back(), AsDesigned());
    EXPECT_EQ(Described().back()[3].BoundsOnParent(), Form().LabelInGroup->BoundsRect());
    Form().Show();
    EXPECT_EQ(Described().size(), 1u) << "shown again, with nothing changed";
}

struct Change {
    std::string name;
    std::function<void(TTestForm&)> make;
    std::function<void(std::vector<GraphicDescription>&)> described;
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class GraphicChangeTest : public GraphicDescriptionTest, public ::testing::WithParamInterface<Change> {};

// A screen reader may ask at any time, so a change reaches the peer before the call returns.
TEST_P(GraphicChangeTest, IsHandedOverAtOnce) {
    Form().Show();
    GetParam().make(Form());
    // One list comes from Show and one from the change, so a change handed over twice, or not
    // before the call returns, fails here.
    ASSERT_EQ(Described().size(), 2u);
    std::vector<GraphicDescription> expected = AsDesigned();
    GetParam().described(expected);
    EXPECT_EQ(Described().back(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, GraphicChangeTest,
    ::testing::Values(Change{"HidingALabel", [](TTestForm& f) { f.LabelInGroup->SetVisible(false); },
                             [](auto& d) { d[3].Visible = false; }},
                      Change{"ShowingALabel", [](TTestForm& f) { f.LabelOver->SetVisible(true); },
                             [](auto& d) { d[2].Visible = true; }},
                      Change{"RecaptioningALabel", [](TTestForm& f) { f.LabelOver->SetCaption(" 3x "); },
                             [](auto& d) { d[2].Name = "3x"; }},
                      Change{"NamingAPaintBox", [](TTestForm& f) { f.PaintBoxFront->SetAccessibleName("World"); },
                             [](auto& d) { d[1].Name = "World"; }},
                      Change{"MovingALabel", [](TTestForm& f) { f.LabelOver->SetBounds(5, 6, 20, 13); },
                             [](auto& d) {
                                 // SetBounds takes a width and height, the description holds
                                 // edges: 5 + 20 = 25 and 6 + 13 = 19.
                                 d[2].Bounds = {5, 6, 25, 19};
                             }},
                      Change{"MovingTheGroup", [](TTestForm& f) { f.GroupBoxSide->SetBounds(130, 45, 170, 150); },
                             [](auto& d) {
                                 // The label stays at 10, 20 in its group, so moving the group
                                 // from 140, 40 to 130, 45 takes it from 150, 60 to 140, 65.
                                 d[3].Bounds = {140, 65, 190, 78};
                                 d[3].ParentOrigin = {130, 45};
                             }}),
    [](const auto& info) { return info.param.name; });

TEST_F(GraphicDescriptionTest, ChangesThatDescribeNothingNewHandNothingOver) {
    Form().Show();
    // Each step leaves the descriptions equal: the caption's spaces are trimmed off the name, the
    // label's bounds and the box's visibility are what they were, and a button is not among the
    // controls described.
    Form().LabelOver->SetCaption("  2x");
    Form().LabelInGroup->SetBounds(10, 20, 50, 13);
    Form().PaintBoxBack->SetVisible(true);
    Form().ButtonAct->SetBounds(150, 10, 60, 25);
    EXPECT_EQ(Described().size(), 1u);
}

// A name of its own is no caption's: a new caption leaves it.
TEST_F(GraphicDescriptionTest, ALabelGivenANameOfItsOwnKeepsItThroughANewCaption) {
    Form().Show();
    Form().LabelOver->SetAccessibleName("Scale");
    Form().LabelOver->SetCaption("3x");
    // The second list comes from the naming; the new caption adds no third, since the name stays.
    ASSERT_EQ(Described().size(), 2u);
    EXPECT_EQ(Described().back()[2].Name, "Scale");
}

TEST_F(GraphicDescriptionTest, ThePeerIsToldOfNoneBeforeTheControlsGo) {
    Form().Show();
    // The form is gone after this, so the test reads only the backend's lists. TearDown calls
    // DestroyForms again, with no form left.
    Application->DestroyForms();
    ASSERT_EQ(Described().size(), 2u);
    EXPECT_TRUE(Described().back().empty());
}

}  // namespace
