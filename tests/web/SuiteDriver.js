// The web driver's page half, linked into the suite as an Emscripten library: DOM events
// dispatched to the backend's elements (found by their handles, as the backend keeps them), where
// the backend's own listeners take them, and what the elements show read back.

var LibraryLifeSuite = {
    $LifeSuiteDriver__deps: ['$LifeEvents'],
    $LifeSuiteDriver: {
        node: function(handle) { return LifeEvents.objects[handle].node; },
        // The element that takes the focus for a control: a radio group's item.
        focusable: function(handle, item) {
            var object = LifeEvents.objects[handle];
            return object.items && object.items.length > 0 ? object.items[Math.max(item || 0, 0)].input : object.node;
        },
        // Text out to the program: at most capacity bytes at out, with the terminating zero.
        text: function(value, out, capacity) { stringToUTF8(String(value), out, capacity); },
    },

    life_suite_press: function(form, x, y, button, buttons) {
        var canvas = LifeEvents.objects[form].canvas;
        var rect = canvas.getBoundingClientRect();
        // A PointerEvent, so that the point may lie between CSS pixels, as on a scaled screen.
        canvas.dispatchEvent(new PointerEvent('pointerdown', {bubbles: true, cancelable: true, clientX: rect.left + x,
                                                            clientY: rect.top + y, button: button, buttons: buttons,
                                                            detail: 1}));
    },

    life_suite_click: function(handle) { LifeSuiteDriver.node(handle).click(); },

    // Typing as the page sees it: the box's value grows and the box reports its input.
    life_suite_type: function(handle, text) {
        var node = LifeSuiteDriver.node(handle);
        var typed = UTF8ToString(text);
        node.value += typed;
        node.dispatchEvent(new InputEvent('input', {bubbles: true, inputType: 'insertText', data: typed}));
    },

    life_suite_choose: function(handle, index) { LifeEvents.objects[handle].items[index].input.click(); },

    life_suite_key: function(handle, key) {
        LifeSuiteDriver.node(handle).dispatchEvent(
            new KeyboardEvent('keydown', {bubbles: true, cancelable: true, key: UTF8ToString(key)}));
    },

    // A radio group takes the focus at its item.
    life_suite_focus: function(handle, item) { LifeSuiteDriver.focusable(handle, item).focus(); },

    // The command's key on the element (or the page), and for Copy and Paste the copy or paste
    // event the browser makes of it, carrying the text another program copied.
    life_suite_command: function(handle, which) {
        var node = handle === 0 ? document.body : LifeSuiteDriver.focusable(handle);
        var keys = ['c', 'v', 'o', 's', 'C'];
        var mac = /^(Mac|iPhone|iPad)/.test(navigator.platform);
        var down = new KeyboardEvent('keydown', {bubbles: true, cancelable: true, key: keys[which], ctrlKey: !mac,
                                                 metaKey: mac, shiftKey: which === 4});
        node.dispatchEvent(down);
        if (down.defaultPrevented || which > 1) return;
        var data = new DataTransfer();
        if (which === 1 && LifeSuite.clipboard !== null) data.setData('text/plain', LifeSuite.clipboard);
        node.dispatchEvent(new ClipboardEvent(which === 0 ? 'copy' : 'paste',
                                              {bubbles: true, cancelable: true, clipboardData: data}));
    },

    life_suite_others_copy: function(text) { LifeSuite.clipboard = text === 0 ? null : UTF8ToString(text); },

    // Reads Chromium's clipboard, which the runner lets the page use; the answer comes later.
    life_suite_read_clipboard: function() {
        LifeSuite.read = undefined;
        navigator.clipboard.readText().then(function(text) { LifeSuite.read = text; },
                                            function() { LifeSuite.read = null; });
    },

    // 0 while the read goes on, 1 with its text at out, 2 when there was none.
    life_suite_clipboard_read: function(out, capacity) {
        if (LifeSuite.read === undefined) return 0;
        if (LifeSuite.read === null) return 2;
        LifeSuiteDriver.text(LifeSuite.read, out, capacity);
        return 1;
    },

    life_suite_tab: function(shift) {
        (document.activeElement || document.body).dispatchEvent(
            new KeyboardEvent('keydown', {bubbles: true, cancelable: true, key: 'Tab', shiftKey: shift !== 0}));
    },

    life_suite_focus_stop: function(form) { LifeEvents.objects[form].node.querySelector('.focus-stop').focus(); },

    life_suite_stop_has_focus: function(form) {
        var focused = document.activeElement;
        return focused !== null && focused === LifeEvents.objects[form].node.querySelector('.focus-stop');
    },

    // A key (by the DOM's name) on the focused element; with Ctrl, C is also the copy event the
    // browser makes of it unless the element kept the key.
    life_suite_focused_key: function(key, ctrl) {
        var node = document.activeElement || document.body;
        var name = UTF8ToString(key);
        var down = new KeyboardEvent('keydown', {bubbles: true, cancelable: true, key: name, ctrlKey: ctrl !== 0});
        node.dispatchEvent(down);
        if (down.defaultPrevented || !ctrl || name !== 'c') return;
        node.dispatchEvent(new ClipboardEvent('copy', {bubbles: true, cancelable: true,
                                                       clipboardData: new DataTransfer()}));
    },

    // The stop's item as a screen reader finds it: the text of its active descendant, and its
    // place in the form (left, top, right, bottom at out); 0 for none.
    life_suite_focus_item: function(form, out, capacity, bounds) {
        var node = LifeEvents.objects[form].node;
        var stop = node.querySelector('.focus-stop');
        if (stop === null) return 0;
        var cell = document.getElementById(stop.getAttribute('aria-activedescendant'));
        if (cell === null || !stop.contains(cell)) return 0;
        LifeSuiteDriver.text(cell.textContent, out, capacity);
        var origin = node.getBoundingClientRect();
        var rect = cell.getBoundingClientRect();
        HEAP32[bounds >> 2] = Math.round(rect.left - origin.left);
        HEAP32[(bounds >> 2) + 1] = Math.round(rect.top - origin.top);
        HEAP32[(bounds >> 2) + 2] = Math.round(rect.right - origin.left);
        HEAP32[(bounds >> 2) + 3] = Math.round(rect.bottom - origin.top);
        return 1;
    },

    // The stop as a screen reader finds the grid: its name at out, and 1; 0 for no grid.
    life_suite_grid_name: function(form, out, capacity) {
        var grid = LifeEvents.objects[form].node.querySelector('[role="grid"]');
        if (grid === null) return 0;
        LifeSuiteDriver.text(grid.getAttribute('aria-label') || '', out, capacity);
        return 1;
    },

    // The grid's focused cell, its active descendant: its text at out, and the grid's columns and
    // rows and the cell's column (by its place) and row (from 0) at numbers; 0 for none.
    life_suite_grid_cell: function(form, out, capacity, numbers) {
        var grid = LifeEvents.objects[form].node.querySelector('[role="grid"]');
        if (grid === null) return 0;
        var cell = document.getElementById(grid.getAttribute('aria-activedescendant'));
        if (cell === null || !grid.contains(cell) || cell.getAttribute('role') !== 'gridcell') return 0;
        var row = cell.closest('[role="row"]');
        LifeSuiteDriver.text(cell.textContent, out, capacity);
        HEAP32[numbers >> 2] = Number(grid.getAttribute('aria-colcount'));
        HEAP32[(numbers >> 2) + 1] = Number(grid.getAttribute('aria-rowcount'));
        // The column from the cell's place and width, as a reader finds it from its extents.
        var gridRect = grid.getBoundingClientRect(), cellRect = cell.getBoundingClientRect();
        HEAP32[(numbers >> 2) + 2] = cellRect.width > 0 ? Math.round((cellRect.left - gridRect.left) / cellRect.width) : -1;
        HEAP32[(numbers >> 2) + 3] = row !== null ? Number(row.getAttribute('aria-rowindex')) - 1 : -1;
        return 1;
    },

    // From now on, each text that a polite live region of the form takes, in turn, as a screen
    // reader hears them.
    life_suite_watch_announcements: function(form) {
        LifeSuiteDriver.announced = [];
        new MutationObserver(function(changes) {
            changes.forEach(function(change) {
                var live = change.target.closest && change.target.closest('[aria-live="polite"]');
                if (live === null || !live) return;
                change.addedNodes.forEach(function(node) { LifeSuiteDriver.announced.push(node.textContent); });
            });
        }).observe(LifeEvents.objects[form].node, {childList: true, subtree: true});
    },

    // The index-th text heard (at out); returns how many were heard.
    life_suite_announcement: function(index, out, capacity) {
        var heard = LifeSuiteDriver.announced || [];
        if (index < heard.length) LifeSuiteDriver.text(heard[index], out, capacity);
        return heard.length;
    },

    // Files of these names (one a line) dropped on the form, each holding a pattern.
    life_suite_drop_files: function(form, names) {
        var data = new DataTransfer();
        UTF8ToString(names).split('\n').filter(function(name) { return name !== ''; }).forEach(function(name) {
            data.items.add(new File(['x = 1, y = 1\no!\n'], name, {type: 'text/plain'}));
        });
        LifeEvents.objects[form].canvas.dispatchEvent(
            new DragEvent('drop', {bubbles: true, cancelable: true, dataTransfer: data}));
    },

    // Text dragged over the form and dropped; whether the page took either.
    life_suite_drop_text: function(form, text) {
        var data = new DataTransfer();
        data.setData('text/plain', UTF8ToString(text));
        var canvas = LifeEvents.objects[form].canvas;
        var over = new DragEvent('dragover', {bubbles: true, cancelable: true, dataTransfer: data});
        canvas.dispatchEvent(over);
        var drop = new DragEvent('drop', {bubbles: true, cancelable: true, dataTransfer: data});
        canvas.dispatchEvent(drop);
        return over.defaultPrevented || drop.defaultPrevented;
    },

    // Each link the page clicks from now on is a download it offers; the click goes on as before.
    life_suite_watch_downloads: function() {
        if (LifeSuite.offered !== undefined) return;
        LifeSuite.offered = null;
        var click = HTMLAnchorElement.prototype.click;
        HTMLAnchorElement.prototype.click = function() {
            if (this.download) LifeSuite.offered = this.download;
            return click.call(this);
        };
    },

    life_suite_offered: function(out, capacity) {
        if (LifeSuite.offered === null) return 0;
        LifeSuiteDriver.text(LifeSuite.offered, out, capacity);
        return 1;
    },

    // From the page's own timer while the program waits for the box: what the open error box shows,
    // then a click on its OK, as the user gives it.
    life_suite_answer_error_box: function() {
        LifeSuite.box = null;
        var look = setInterval(function() {
            var box = document.querySelector('dialog.error-box[open]');
            if (box === null) return;
            clearInterval(look);
            LifeSuite.box = {title: box.querySelector('.title').textContent,
                             message: box.querySelector('.message').textContent,
                             icon: box.querySelector('svg.icon') !== null};
            box.querySelector('button').click();
        }, 10);
    },

    // What the error box showed: 0 its title, 1 its message; false when no box was seen.
    life_suite_error_box: function(part, out, capacity) {
        if (LifeSuite.box === null) return 0;
        LifeSuiteDriver.text(part === 0 ? LifeSuite.box.title : LifeSuite.box.message, out, capacity);
        return 1;
    },

    life_suite_error_icon: function() { return LifeSuite.box !== null && LifeSuite.box.icon; },

    // The form's graphic element of that name, shown: 1 for text, 2 for a picture, with its place
    // in the form (left, top, right, bottom at out); 0 for none.
    life_suite_graphic: function(form, name, out) {
        var node = LifeEvents.objects[form].node;
        var wanted = UTF8ToString(name);
        var found = Array.prototype.find.call(node.querySelectorAll('.graphic'), function(graphic) {
            var named = graphic.getAttribute('role') === 'img' ? graphic.getAttribute('aria-label') : graphic.textContent;
            return named === wanted && graphic.offsetParent !== null && !graphic.closest('[hidden]');
        });
        if (found === undefined) return 0;
        var origin = node.getBoundingClientRect();
        var rect = found.getBoundingClientRect();
        HEAP32[out >> 2] = Math.round(rect.left - origin.left);
        HEAP32[(out >> 2) + 1] = Math.round(rect.top - origin.top);
        HEAP32[(out >> 2) + 2] = Math.round(rect.right - origin.left);
        HEAP32[(out >> 2) + 3] = Math.round(rect.bottom - origin.top);
        return found.getAttribute('role') === 'img' ? 2 : 1;
    },

    life_suite_has_focus: function(handle) {
        var node = LifeSuiteDriver.node(handle);
        var focused = document.activeElement;
        return focused !== null && (focused === node || node.contains(focused));
    },

    life_suite_value: function(handle, out, capacity) {
        LifeSuiteDriver.text(LifeSuiteDriver.node(handle).value, out, capacity);
    },

    // The range's thumb lies in its closed shadow tree, and getComputedStyle answers for the range
    // itself, so the height the page's thumb rule gives it is resolved against the range's own
    // custom properties, as the cascade does; 0 when no rule draws the thumb.
    life_suite_thumb_length: function(handle) {
        var node = LifeSuiteDriver.node(handle);
        var height = '';
        for (var sheet of document.styleSheets) {
            for (var rule of sheet.cssRules) {
                var selector = rule.selectorText || '';
                if (selector.indexOf('::-webkit-slider-thumb') < 0) continue;
                if (node.matches(selector.replace('::-webkit-slider-thumb', ''))) height = rule.style.height;
            }
        }
        var variable = /^var\((--[\w-]+)(?:,\s*([^)]+))?\)$/.exec(height.trim());
        if (variable) height = getComputedStyle(node).getPropertyValue(variable[1]).trim() || variable[2] || '';
        return parseFloat(height) || 0;
    },

    life_suite_label: function(handle, out, capacity) {
        LifeSuiteDriver.text(LifeSuiteDriver.node(handle).getAttribute('aria-label') || '', out, capacity);
    },

    life_suite_checked: function(handle) {
        return LifeEvents.objects[handle].items.findIndex(function(item) { return item.input.checked; });
    },

    // The canvas's pixel as a colour 0x00BBGGRR.
    life_suite_pixel: function(form, x, y) {
        var pixel = LifeEvents.objects[form].context.getImageData(x, y, 1, 1).data;
        return pixel[0] | (pixel[1] << 8) | (pixel[2] << 16);
    },
};

autoAddDeps(LibraryLifeSuite, '$LifeSuiteDriver');
mergeInto(LibraryManager.library, LibraryLifeSuite);
