// Emscripten library: the form's focus stop on the page, the last stop of the tab order over the
// graphic control it stands for (the world view). It is an ARIA grid of the world's true size
// whose focused cell is its active descendant; it takes the keys the stop keeps (FocusStopKeeps in
// platform/Keys.h).
//
// Screen readers drop name changes of a grid cell, so every new item goes into a fresh cell that
// then becomes the active descendant: two cells take turns, the idle one hidden. While the focus
// is away the stop has no active descendant, so that on entry the reader hears the grid first and
// the cell only once the program has told its present state (never a stale one corrected later).

var LibraryLifeFocusStop = {
    $LifeFocusStop__deps: ['$LifeEvents'],
    $LifeFocusStop: {
        // Event kinds, as WebEvent.h numbers them.
        Key: 10, Enter: 11, Leave: 12,
        // The kept keys by the DOM's name, as Windows virtual keys.
        keys: {ArrowLeft: 0x25, ArrowUp: 0x26, ArrowRight: 0x27, ArrowDown: 0x28, Home: 0x24, End: 0x23, ' ': 0x20,
               Enter: 0x0D},
        place: function(node, left, top, width, height) {
            node.style.left = left + 'px';
            node.style.top = top + 'px';
            node.style.width = width + 'px';
            node.style.height = height + 'px';
        },
        // A row holding one cell; ARIA counts rows and columns from 1.
        cell: function(node, id) {
            var row = document.createElement('div');
            row.setAttribute('role', 'row');
            row.setAttribute('aria-hidden', 'true');
            var cell = document.createElement('div');
            cell.className = 'focus-cell';
            cell.setAttribute('role', 'gridcell');
            cell.id = id;
            row.appendChild(cell);
            node.appendChild(row);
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
        var cells = [LifeFocusStop.cell(node, 'focus-cell-' + form + '-a'),
                     LifeFocusStop.cell(node, 'focus-cell-' + form + '-b')];
        // Last in the form, so that the document's order makes it the last stop.
        formNode.appendChild(node);
        var stop = {node: node, cells: cells, shown: 0};
        var handle = LifeEvents.add(stop);
        node.addEventListener('keydown', function(event) {
            var key = LifeFocusStop.keys[event.key];
            if (key === undefined || event.altKey || event.metaKey) return;
            event.preventDefault();
            LifeEvents.push({target: handle, kind: LifeFocusStop.Key, value: key,
                             flags: (event.shiftKey ? 0x100 : 0) | (event.ctrlKey ? 0x400 : 0)});
        });
        node.addEventListener('focus', function() { LifeEvents.push({target: handle, kind: LifeFocusStop.Enter}); });
        node.addEventListener('blur', function() {
            node.removeAttribute('aria-activedescendant');
            LifeEvents.push({target: handle, kind: LifeFocusStop.Leave});
        });
        return handle;
    },

    life_focus_stop_place: function(handle, left, top, width, height, name) {
        var stop = LifeEvents.objects[handle];
        LifeFocusStop.place(stop.node, left, top, width, height);
        stop.node.setAttribute('aria-label', UTF8ToString(name));
    },

    // The focused item, in the form's pixels, and its text. The item's size gives the grid's.
    life_focus_stop_item: function(handle, left, top, width, height, text) {
        var stop = LifeEvents.objects[handle];
        var node = stop.node;
        var x = left - node.offsetLeft, y = top - node.offsetTop;
        if (width > 0 && height > 0) {
            node.setAttribute('aria-colcount', Math.round(node.offsetWidth / width));
            node.setAttribute('aria-rowcount', Math.round(node.offsetHeight / height));
        }
        var focused = LifeFocusStop.focused(stop);
        var next = focused ? 1 - stop.shown : stop.shown;
        var cell = stop.cells[next];
        LifeFocusStop.place(cell, x, y, width, height);
        cell.textContent = UTF8ToString(text);
        if (width > 0 && height > 0) {
            cell.setAttribute('aria-colindex', Math.floor(x / width) + 1);
            cell.parentNode.setAttribute('aria-rowindex', Math.floor(y / height) + 1);
        }
        cell.parentNode.removeAttribute('aria-hidden');
        if (next !== stop.shown) {
            stop.cells[stop.shown].parentNode.setAttribute('aria-hidden', 'true');
            stop.shown = next;
        }
        if (focused) node.setAttribute('aria-activedescendant', cell.id);
    },

    life_focus_stop_destroy: function(handle) {
        LifeEvents.objects[handle].node.remove();
        LifeEvents.remove(handle);
    },
};

autoAddDeps(LibraryLifeFocusStop, '$LifeFocusStop');
mergeInto(LibraryManager.library, LibraryLifeFocusStop);
