// Emscripten library: the form's focus stop on the page, the last stop of the tab order over the
// graphic control it stands for (the world view); it takes the keys the stop keeps
// (FocusStopKeeps in platform/Keys.h).
//
// It is an ARIA grid of the world's size (aria-colcount, aria-rowcount) whose focused item is the
// cell that is its active descendant, in a row placed with aria-rowindex (from 1, as ARIA counts);
// the first cell after the focus enters has the grid's hint as its description. The cell has no
// aria-colindex: Orca 43 loses a cell's speech when the cell has both indices (it then finds no
// coordinates at all), and the cell's text names its column anyway. Screen readers
// drop name changes of a grid cell, so every item told while the stop has the focus, a toggle too,
// goes into a new cell that becomes the active descendant. The cell before stays, emptied and out
// of place, until the next item: Orca moves to a new cell without a word when the focused one
// leaves the tree first. (A row and cell for every one of the world's cells would give Orca's
// Where Am I the table's own size, but Orca then walks ten thousand cells for seconds.) While the
// focus is away the stop has no active descendant: on entry the reader hears the grid first, and
// the cell only once the program has told its present state, never a stale one corrected later.

var LibraryLifeFocusStop = {
    $LifeFocusStop__deps: ['$LifeEvents'],
    $LifeFocusStop: {
        // Event kinds, as WebEvent.h numbers them.
        Key: 10,
        Enter: 11,
        Leave: 12,
        // The kept keys by the DOM's name, as Windows virtual keys.
        keys: {
            ArrowLeft: 0x25,
            ArrowUp: 0x26,
            ArrowRight: 0x27,
            ArrowDown: 0x28,
            Home: 0x24,
            End: 0x23,
            ' ': 0x20,
            Enter: 0x0D
        },
        place: function(node, left, top, width, height) {
            node.style.left = left + 'px';
            node.style.top = top + 'px';
            node.style.width = width + 'px';
            node.style.height = height + 'px';
        },
        // A new row holding one new cell, after the rows there are.
        cell: function(stop) {
            var row = document.createElement('div');
            row.setAttribute('role', 'row');
            var cell = document.createElement('div');
            cell.className = 'focus-cell';
            cell.setAttribute('role', 'gridcell');
            cell.id = 'focus-cell-' + stop.handle + '-' + (++stop.made);
            row.appendChild(cell);
            stop.node.appendChild(row);
            return cell;
        },
        focused: function(stop) { return document.activeElement === stop.node; },
    },

    life_focus_stop_create: function(form) {
        var formNode = LifeEvents.objects[form].node;
        var node = document.createElement('div');
        node.className = 'focus-stop';
        node.tabIndex = 0;
        node.setAttribute('role', 'grid');
        node.setAttribute('aria-readonly', 'true');
        // Last in the form, so that the document's order makes it the last stop.
        formNode.appendChild(node);
        var stop = {node: node, cell: null, made: 0, left: 0, top: 0, hint: '', hintDue: false};
        var handle = LifeEvents.add(stop);
        stop.handle = handle;
        stop.cell = LifeFocusStop.cell(stop);
        node.addEventListener('keydown', function(event) {
            var key = LifeFocusStop.keys[event.key];
            if (key === undefined || event.altKey || event.metaKey) return;
            event.preventDefault();
            LifeEvents.push({
                target: handle,
                kind: LifeFocusStop.Key,
                value: key,
                flags: (event.shiftKey ? 0x100 : 0) | (event.ctrlKey ? 0x400 : 0)
            });
        });
        node.addEventListener('focus', function() {
            stop.hintDue = true;
            LifeEvents.push({target: handle, kind: LifeFocusStop.Enter});
        });
        node.addEventListener('blur', function() {
            node.removeAttribute('aria-activedescendant');
            LifeEvents.push({target: handle, kind: LifeFocusStop.Leave});
        });
        return handle;
    },

    life_focus_stop_place: function(handle, left, top, width, height, name, columns, rows, hint) {
        var stop = LifeEvents.objects[handle];
        LifeFocusStop.place(stop.node, left, top, width, height);
        stop.left = left;
        stop.top = top;
        stop.hint = UTF8ToString(hint);
        stop.node.setAttribute('aria-label', UTF8ToString(name));
        stop.node.setAttribute('aria-colcount', columns);
        stop.node.setAttribute('aria-rowcount', rows);
    },

    // The focused item, its place in the form's pixels, its text and its column and row.
    life_focus_stop_item: function(handle, left, top, width, height, text, column, row) {
        var stop = LifeEvents.objects[handle];
        var node = stop.node;
        var focused = LifeFocusStop.focused(stop);
        var cell = stop.cell;
        if (focused) {
            while (node.firstChild !== cell.parentNode) node.firstChild.remove();
            cell.textContent = '';
            cell.removeAttribute('aria-description');
            cell.parentNode.removeAttribute('aria-rowindex');
            cell = stop.cell = LifeFocusStop.cell(stop);
        }
        LifeFocusStop.place(cell, left - stop.left, top - stop.top, width, height);
        cell.parentNode.setAttribute('aria-rowindex', row + 1);
        cell.textContent = UTF8ToString(text);
        if (!focused) return;
        if (stop.hintDue) cell.setAttribute('aria-description', stop.hint);
        stop.hintDue = false;
        node.setAttribute('aria-activedescendant', cell.id);
    },

    life_focus_stop_destroy: function(handle) {
        LifeEvents.objects[handle].node.remove();
        LifeEvents.remove(handle);
    },
};

autoAddDeps(LibraryLifeFocusStop, '$LifeFocusStop');
mergeInto(LibraryManager.library, LibraryLifeFocusStop);
