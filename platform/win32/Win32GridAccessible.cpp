/*
 * Describes the focus stop to screen readers as a table whose cells are child ids of one object,
 * not objects of their own. Cell turns an id into a cell number from 0, counted row by row, or -1,
 * and the methods branch on that. What concerns the table as a window is left to the standard
 * object Windows supplies. When stop_ is null there are no cells, so ids match none and the
 * answers come from the standard object or are empty.
 */
#include "platform/win32/Win32GridAccessible.h"

#include <string>

#include "platform/win32/Utf16.h"
#include "platform/win32/Win32FocusStop.h"

namespace {}  // namespace

// Null when Windows gives no standard object, since the methods here call it without a test.
Win32GridAccessible* Win32GridAccessible::Create(Win32FocusStop& stop) {
    IAccessible* standard = StandardFor(stop.Handle());
    return standard != nullptr ? new Win32GridAccessible(stop, standard) : nullptr;
}

Win32GridAccessible::Win32GridAccessible(Win32FocusStop& stop, IAccessible* standard)
    : Win32StandardAccessible(standard), stop_(&stop) {}

// Zero without a stop makes Cell refuse every id, so a cell number of 0 or more also tells the
// callers that stop_ is set and the grid has columns to divide by.
long Win32GridAccessible::Cells() const {
    if (stop_ == nullptr) return 0;
    const FocusGrid& grid = stop_->Grid();
    return static_cast<long>(grid.Columns) * grid.Rows;
}

// In a grid of 5 columns and 4 rows, ids 1 to 20 are valid, and id 8 is cell 7: column 2, row 1.
// CHILDID_SELF, which is 0, gives -1 like any id out of range.
long Win32GridAccessible::Cell(const VARIANT& child) const {
    if (child.vt != VT_I4 || child.lVal < 1 || child.lVal > Cells()) return -1;
    return child.lVal - 1;
}

long Win32GridAccessible::FocusedCell() const {
    if (stop_ == nullptr || GetFocus() != stop_->Handle()) return -1;
    return stop_->ItemChild() - 1;
}

// Needs a cell number that Cell accepted. The current item has exact bounds from the form; the
// other cells share the window evenly. Multiplying before dividing spreads the remainder and lets
// neighbours share an edge: with 5 columns in 103 pixels, column 2 runs from 41 to 61.
RECT Win32GridAccessible::CellRect(long cell) const {
    if (cell == stop_->ItemChild() - 1) return stop_->ItemScreenRect();
    const FocusGrid& grid = stop_->Grid();
    RECT table;
    GetWindowRect(stop_->Handle(), &table);
    const long column = cell % grid.Columns;
    const long row = cell / grid.Columns;
    const long width = table.right - table.left;
    const long height = table.bottom - table.top;
    return {table.left + width * column / grid.Columns, table.top + height * row / grid.Rows,
            table.left + width * (column + 1) / grid.Columns, table.top + height * (row + 1) / grid.Rows};
}

HRESULT Win32GridAccessible::get_accParent(IDispatch** parent) { return Standard().get_accParent(parent); }

HRESULT Win32GridAccessible::get_accChildCount(long* count) {
    *count = Cells();
    return S_OK;
}

HRESULT Win32GridAccessible::get_accChild(VARIANT child, IDispatch** object) {
    *object = nullptr;
    // S_FALSE with no object tells the reader that the cell is a simple element, to be asked about
    // through this object with its id.
    return Cell(child) >= 0 ? S_FALSE : E_INVALIDARG;
}

HRESULT Win32GridAccessible::get_accName(VARIANT child, BSTR* name) {
    *name = nullptr;
    if (stop_ == nullptr) return Standard().get_accName(child, name);
    const FocusGrid& grid = stop_->Grid();
    const long cell = Cell(child);
    if (cell < 0) return child.vt == VT_I4 && child.lVal == CHILDID_SELF ? Text(stop_->Name(), name) : E_INVALIDARG;
    // The stop knows the text of its current item alone, so any other cell is named by its place,
    // counted from 0.
    if (cell == stop_->ItemChild() - 1) return Text(stop_->Item().Text, name);
    return Text("Column " + std::to_string(cell % grid.Columns) + ", row " + std::to_string(cell / grid.Columns), name);
}

HRESULT Win32GridAccessible::get_accValue(VARIANT, BSTR* value) {
    *value = nullptr;
    // A cell's text is given as its name, so there is no value besides it.
    return S_FALSE;
}

HRESULT Win32GridAccessible::get_accDescription(VARIANT child, BSTR* description) {
    *description = nullptr;
    if (stop_ == nullptr || child.vt != VT_I4) return S_FALSE;
    const FocusGrid& grid = stop_->Grid();
    // MSAA has no table size of its own; readers speak the description after the name.
    if (child.lVal == CHILDID_SELF)
        return Text(std::to_string(grid.Columns) + " columns, " + std::to_string(grid.Rows) + " rows", description);
    // HintedChild is the cell on which the focus entered, and 0 once the focus has moved to
    // another cell, so the hint is not repeated along the way.
    if (child.lVal == stop_->HintedChild() && Cell(child) >= 0) return Text(grid.Hint, description);
    return S_FALSE;
}

HRESULT Win32GridAccessible::get_accRole(VARIANT child, VARIANT* role) {
    if (Cell(child) >= 0) return *role = Long(ROLE_SYSTEM_CELL), S_OK;
    if (child.vt == VT_I4 && child.lVal == CHILDID_SELF) return *role = Long(ROLE_SYSTEM_TABLE), S_OK;
    return E_INVALIDARG;
}

HRESULT Win32GridAccessible::get_accState(VARIANT child, VARIANT* state) {
    const long cell = Cell(child);
    // The table itself and ids that are no cell get the state of the window.
    if (cell < 0) return Standard().get_accState(child, state);
    // The focused cell counts as the selected one too, in step with get_accSelection.
    const bool focused = cell == FocusedCell();
    *state = Long(STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE |
                  (focused ? STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED : 0));
    return S_OK;
}

HRESULT Win32GridAccessible::get_accHelp(VARIANT, BSTR* help) {
    *help = nullptr;
    return S_FALSE;
}

HRESULT Win32GridAccessible::get_accHelpTopic(BSTR* file, VARIANT, long* topic) {
    *file = nullptr;
    *topic = 0;
    return S_FALSE;
}

HRESULT Win32GridAccessible::get_accKeyboardShortcut(VARIANT, BSTR* shortcut) {
    *shortcut = nullptr;
    return S_FALSE;
}

HRESULT Win32GridAccessible::get_accFocus(VARIANT* focus) {
    const long cell = FocusedCell();
    // The stop's window does not have the focus, so no cell has it either.
    if (cell < 0) return focus->vt = VT_EMPTY, S_FALSE;
    *focus = Long(cell + 1);
    return S_OK;
}

HRESULT Win32GridAccessible::get_accSelection(VARIANT* selection) { return get_accFocus(selection); }

HRESULT Win32GridAccessible::get_accDefaultAction(VARIANT, BSTR* action) {
    *action = nullptr;
    return S_FALSE;
}

// Readers cannot move the focus from here; the current cell changes through the stop's SetItem.
HRESULT Win32GridAccessible::accSelect(long, VARIANT) { return S_FALSE; }

HRESULT Win32GridAccessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
    const long cell = Cell(child);
    if (cell < 0 || stop_ == nullptr) return Standard().accLocation(left, top, width, height, child);
    const RECT rect = CellRect(cell);
    *left = rect.left;
    *top = rect.top;
    *width = rect.right - rect.left;
    *height = rect.bottom - rect.top;
    return S_OK;
}

HRESULT Win32GridAccessible::accNavigate(long direction, VARIANT start, VARIANT* end) {
    end->vt = VT_EMPTY;
    const long cell = Cell(start);
    const long cells = Cells();
    // From the table itself only the first and last child are answered here; other directions lead
    // to neighbouring windows, which the standard object knows.
    if (cell < 0) {
        if (direction == NAVDIR_FIRSTCHILD && cells > 0) return *end = Long(1), S_OK;
        if (direction == NAVDIR_LASTCHILD && cells > 0) return *end = Long(cells), S_OK;
        return Standard().accNavigate(direction, start, end);
    }
    const long columns = stop_->Grid().Columns;
    long next = -1;
    switch (direction) {
        case NAVDIR_NEXT:
        case NAVDIR_RIGHT: next = cell + 1; break;
        case NAVDIR_PREVIOUS:
        case NAVDIR_LEFT: next = cell - 1; break;
        // A row further is one grid width in cell numbers: with 5 columns, down from cell 7 is
        // cell 12, id 13. Up from cell 2 gives -3, which the range check below turns into S_FALSE.
        case NAVDIR_DOWN: next = cell + columns; break;
        case NAVDIR_UP: next = cell - columns; break;
        default: return S_FALSE;
    }
    if (next < 0 || next >= cells) return S_FALSE;
    *end = Long(next + 1);
    return S_OK;
}

HRESULT Win32GridAccessible::accHitTest(long x, long y, VARIANT* child) {
    child->vt = VT_EMPTY;
    // Also keeps a null stop_ from being used below.
    if (Cells() == 0) return S_FALSE;
    RECT table;
    GetWindowRect(stop_->Handle(), &table);
    // PtInRect leaves out the right and bottom edges, so the divisions below get a size above zero
    // and stay inside the grid. In a table of 100 by 80 pixels with 5 columns and 4 rows, the
    // point 59, 25 from its corner is column 2, row 1, id 8.
    if (!PtInRect(&table, POINT{x, y})) return S_FALSE;
    const FocusGrid& grid = stop_->Grid();
    const long column = (x - table.left) * grid.Columns / (table.right - table.left);
    const long row = (y - table.top) * grid.Rows / (table.bottom - table.top);
    *child = Long(row * grid.Columns + column + 1);
    return S_OK;
}

// Matches get_accDefaultAction, which names no action.
HRESULT Win32GridAccessible::accDoDefaultAction(VARIANT) { return DISP_E_MEMBERNOTFOUND; }

// Names and values come from the stop and are read only for screen readers.
HRESULT Win32GridAccessible::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }

HRESULT Win32GridAccessible::put_accValue(VARIANT, BSTR) { return E_NOTIMPL; }
