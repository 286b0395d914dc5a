/*
 * Checks the names, roles, places and hit tests that windows give through IAccessible. A Reader
 * fetches the object of a window's client area and puts its questions with a child id:
 * CHILDID_SELF for the object itself, 1 and up for its children. The tests set names or a focus
 * stop on the fixture's form, then compare the answers with the design, in screen coordinates
 * where places matter. Found() has to be asserted before other questions, since those use the
 * object without a check.
 */
#include "tests/win32/Win32Fixture.h"

#include <oleacc.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// What a screen reader reads of a window through Active Accessibility, as it would ask.
class Reader {
public:
    explicit Reader(HWND window) {
        // On failure object_ stays null, which is what Found() reports.
        AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&object_));
    }
    ~Reader() {
        if (object_ != nullptr) object_->Release();
    }
    // A copy would release the same reference a second time.
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    bool Found() const { return object_ != nullptr; }
    std::wstring Name(long child = CHILDID_SELF) const {
        BSTR name = nullptr;
        // An object without a name may answer S_FALSE, which counts as success, so the test is for
        // S_OK itself.
        if (object_->get_accName(Child(child), &name) != S_OK || name == nullptr) return L"";
        std::wstring text(name);
        // The caller owns the returned string, so it is freed once its text is copied.
        SysFreeString(name);
        return text;
    }
    long Role(long child) const {
        VARIANT role;
        VariantInit(&role);
        // 0 stands for no role, which the table test expects of an id past the last cell.
        return object_->get_accRole(Child(child), &role) == S_OK && role.vt == VT_I4 ? role.lVal : 0;
    }
    RECT Location(long child) const {
        long left = 0, top = 0, width = 0, height = 0;
        object_->accLocation(&left, &top, &width, &height, Child(child));
        // accLocation gives a width and height; the sums turn them into the right and bottom edges
        // that EqualRect compares.
        return {left, top, left + width, top + height};
    }
    long ChildCount() const {
        long count = 0;
        object_->get_accChildCount(&count);
        return count;
    }
    // The children that are simple elements, answered by this object: their ids and names.
    std::vector<std::pair<long, std::wstring>> SimpleChildren() const {
        std::vector<std::pair<long, std::wstring>> children;
        // Ids start at 1 because 0 is CHILDID_SELF.
        for (long id = 1; id <= ChildCount(); ++id) {
            IDispatch* child = nullptr;
            // A child with an object of its own is not a simple element: the reference just
            // received is given back and the child skipped.
            if (object_->get_accChild(Child(id), &child) == S_OK && child != nullptr) {
                child->Release();
                continue;
            }
            children.emplace_back(id, Name(id));
        }
        return children;
    }
    std::wstring Description() const {
        BSTR text = nullptr;
        if (object_->get_accDescription(Child(CHILDID_SELF), &text) != S_OK || text == nullptr) return L"";
        std::wstring description(text);
        SysFreeString(text);
        return description;
    }
    long HitTest(POINT screen) const {
        VARIANT hit;
        VariantInit(&hit);
        // A hit on a child with its own object comes as an interface, not a number, and gives -1
        // like a miss. 0 would be the object itself.
        if (object_->accHitTest(screen.x, screen.y, &hit) != S_OK || hit.vt != VT_I4) return -1;
        return hit.lVal;
    }

private:
    static VARIANT Child(long id) {
        VARIANT child;
        child.vt = VT_I4;
        child.lVal = id;
        return child;
    }

    IAccessible* object_ = nullptr;
};

using AccessibleTest = Win32Fixture;

TEST_F(AccessibleTest, EditBoxIsCalledByTheNameTheDesignGives) {
    Form().EditInGroup->SetAccessibleName("Side value");
    const Reader edit(WindowOf(*Form().EditInGroup));
    ASSERT_TRUE(edit.Found());
    EXPECT_EQ(edit.Name(), L"Side value");
}

TEST_F(AccessibleTest, ControlWithoutADesignedNameKeepsItsCaption) {
    Form().ButtonAct->SetAccessibleName("");
    const Reader button(WindowOf(*Form().ButtonAct));
    ASSERT_TRUE(button.Found());
    EXPECT_EQ(button.Name(), L"Act");
}

// Pictures and labels have no window: the window that paints them names them as its children,
// with their places on the screen.
TEST_F(AccessibleTest, FormNamesItsPicturesAsChildrenWhereTheyAreShown) {
    Form().PaintBoxFront->SetAccessibleName("Front picture");
    const Reader form(Window());
    ASSERT_TRUE(form.Found());
    // No child has id 0, so it can mark that the picture was not found.
    long front = 0;
    std::vector<std::wstring> names;
    for (const auto& [id, name] : form.SimpleChildren()) {
        names.push_back(name);
        if (name == L"Front picture") front = id;
    }
    ASSERT_NE(front, 0) << "among " << names.size() << " simple children";
    EXPECT_EQ(form.Role(front), ROLE_SYSTEM_GRAPHIC);
    RECT box{TTestForm::BoxRect.Left, TTestForm::BoxRect.Top, TTestForm::BoxRect.Right, TTestForm::BoxRect.Bottom};
    // Maps the two corners from the form's client area to the screen, where Location and HitTest
    // work.
    MapWindowPoints(Window(), nullptr, reinterpret_cast<POINT*>(&box), 2);
    const RECT shown = form.Location(front);
    EXPECT_TRUE(EqualRect(&shown, &box));
    // The front picture lies over the back one, which has the same place.
    EXPECT_EQ(form.HitTest({box.left + 5, box.top + 5}), front);
}

// The form's focus stop over the front box (100 x 80) as a grid of 25 x 20: a table whose cells
// lie row by row, the item's cell named by its text and the others by their place.
TEST_F(AccessibleTest, TheFocusStopIsATableOfTheGridsCells) {
    TPaintBox& box = *Form().PaintBoxFront;
    box.SetAccessibleName("World");
    Form().SetFocusStop(box, {.Columns = 25, .Rows = 20, .Hint = "Arrows move"});
    // A cell is 100 / 25 = 4 wide and 80 / 20 = 4 high, so column 2, row 1 starts at 8, 4.
    Form().SetFocusItem({.Bounds = {8, 4, 12, 8}, .Text = "Column 2, row 1, alive", .Column = 2, .Row = 1});
    const HWND stop = FindWindowExW(Window(), nullptr, L"GameOfLifeForm", nullptr);
    ASSERT_NE(stop, nullptr);
    const Reader table(stop);
    ASSERT_TRUE(table.Found());
    EXPECT_EQ(table.Role(CHILDID_SELF), ROLE_SYSTEM_TABLE);
    EXPECT_EQ(table.Name(), L"World");
    EXPECT_EQ(table.Description(), L"25 columns, 20 rows");
    EXPECT_EQ(table.ChildCount(), 25 * 20);
    RECT origin{0, 0, 0, 0};
    MapWindowPoints(Window(), nullptr, reinterpret_cast<POINT*>(&origin), 1);
    const TRect& place = TTestForm::BoxRect;
    struct CellCase {
        long Child;
        std::wstring Name;
        int Left, Top;  // in the box
    };
    // An id is row x 25 + column + 1. Column 2 of row 1 is 28; the last cell, column 24 of row 19,
    // is 500 and starts at 24 x 4 = 96, 19 x 4 = 76.
    for (const CellCase& cell :
         {CellCase{1 * 25 + 2 + 1, L"Column 2, row 1, alive", 8, 4}, CellCase{1, L"Column 0, row 0", 0, 0},
          CellCase{19 * 25 + 24 + 1, L"Column 24, row 19", 96, 76}, CellCase{3 * 25 + 1, L"Column 0, row 3", 0, 12}}) {
        EXPECT_EQ(table.Role(cell.Child), ROLE_SYSTEM_CELL) << cell.Child;
        EXPECT_EQ(table.Name(cell.Child), cell.Name) << cell.Child;
        const RECT shown = table.Location(cell.Child);
        const long left = origin.left + place.Left + cell.Left;
        const long top = origin.top + place.Top + cell.Top;
        const RECT expected{left, top, left + 4, top + 4};
        EXPECT_TRUE(EqualRect(&shown, &expected)) << cell.Child << " at " << shown.left << ", " << shown.top;
        // A point 1 right and 2 down is inside the 4 x 4 cell, so the hit must lead back to the
        // same id.
        EXPECT_EQ(table.HitTest({left + 1, top + 2}), cell.Child) << cell.Child;
    }
    EXPECT_EQ(table.Role(25 * 20 + 1), 0L) << "no cell beyond the last";
}

TEST_F(AccessibleTest, GroupNamesTheLabelInsideIt) {
    const Reader group(WindowOf(*Form().GroupBoxSide));
    ASSERT_TRUE(group.Found());
    EXPECT_EQ(group.Name(), L"Side");
    // Stays false when no child is called "Inside", so a missing label fails like one with the
    // wrong role.
    bool label = false;
    for (const auto& [id, name] : group.SimpleChildren())
        if (name == L"Inside") label = group.Role(id) == ROLE_SYSTEM_STATICTEXT;
    EXPECT_TRUE(label);
}

}  // namespace
