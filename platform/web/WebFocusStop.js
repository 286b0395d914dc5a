// Emscripten library: the form's focus stop on the page, the last stop of the tab order over the
// graphic control it stands for (the world view). It is an ARIA grid whose one cell, its active
// descendant, holds the focused item's text, echoed in a polite live region, so that screen
// readers tell each move; it takes the keys the stop keeps (FocusStopKeeps in platform/Keys.h).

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
    },

    life_focus_stop_create: function(form) {
        var formNode = LifeEvents.objects[form].node;
        var node = document.createElement('div');
        node.className = 'focus-stop';
        node.tabIndex = 0;
        node.setAttribute('role', 'grid');
        var row = document.createElement('div');
        row.setAttribute('role', 'row');
        var cell = document.createElement('div');
        cell.className = 'focus-cell';
        cell.setAttribute('role', 'gridcell');
        cell.id = 'focus-cell-' + form;
        row.appendChild(cell);
        node.appendChild(row);
        node.setAttribute('aria-activedescendant', cell.id);
        var live = document.createElement('div');
        live.className = 'focus-live';
        live.setAttribute('aria-live', 'polite');
        // Last in the form, so that the document's order makes it the last stop.
        formNode.appendChild(node);
        formNode.appendChild(live);
        var stop = {node: node, cell: cell, live: live};
        var handle = LifeEvents.add(stop);
        node.addEventListener('keydown', function(event) {
            var key = LifeFocusStop.keys[event.key];
            if (key === undefined || event.altKey || event.metaKey) return;
            event.preventDefault();
            LifeEvents.push({target: handle, kind: LifeFocusStop.Key, value: key,
                             flags: (event.shiftKey ? 0x100 : 0) | (event.ctrlKey ? 0x400 : 0)});
        });
        node.addEventListener('focus', function() { LifeEvents.push({target: handle, kind: LifeFocusStop.Enter}); });
        node.addEventListener('blur', function() { LifeEvents.push({target: handle, kind: LifeFocusStop.Leave}); });
        return handle;
    },

    life_focus_stop_place: function(handle, left, top, width, height, name) {
        var stop = LifeEvents.objects[handle];
        LifeFocusStop.place(stop.node, left, top, width, height);
        stop.node.setAttribute('aria-label', UTF8ToString(name));
    },

    // The focused item, in the form's pixels, and its text.
    life_focus_stop_item: function(handle, left, top, width, height, text) {
        var stop = LifeEvents.objects[handle];
        var node = stop.node;
        LifeFocusStop.place(stop.cell, left - node.offsetLeft, top - node.offsetTop, width, height);
        var said = UTF8ToString(text);
        stop.cell.textContent = said;
        if (document.activeElement === node) stop.live.textContent = said;
    },

    life_focus_stop_destroy: function(handle) {
        var stop = LifeEvents.objects[handle];
        stop.node.remove();
        stop.live.remove();
        LifeEvents.remove(handle);
    },
};

autoAddDeps(LibraryLifeFocusStop, '$LifeFocusStop');
mergeInto(LibraryManager.library, LibraryLifeFocusStop);
