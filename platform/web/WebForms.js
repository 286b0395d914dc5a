// The web backend's forms, linked into the program as an Emscripten library: each form is an
// element with the canvas that shows its picture, the mouse presses on it and the desktop's Tab
// order among its controls.

var LibraryLifeForms = {
    $LifeForms__deps: ['$LifeElements', '$LifeEvents'],
    $LifeForms: {
        makeForm: function() {
            var node = document.createElement('div');
            node.className = 'form';
            node.hidden = true;
            var canvas = document.createElement('canvas');
            canvas.className = 'picture';
            // Screen readers hear of the picture through the descriptions of what it shows.
            canvas.setAttribute('aria-hidden', 'true');
            node.appendChild(canvas);
            node.addEventListener('keydown', function(event) {
                if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey) return;
                event.preventDefault();
                LifeForms.tabFrom(node, event.shiftKey ? -1 : 1);
            });
            document.body.appendChild(node);
            var form = {kind: LifeElements.Form, node: node, canvas: canvas, context: canvas.getContext('2d'), rgba: 0,
                        width: 0, height: 0, boxes: []};
            var handle = LifeEvents.add(form);
            canvas.addEventListener('mousedown', function(event) {
                event.preventDefault();
                var rect = canvas.getBoundingClientRect();
                LifeEvents.push({target: handle, kind: LifeEvents.MouseDown, value: event.button,
                                 flags: event.buttons | (event.shiftKey ? 0x100 : 0) | (event.altKey ? 0x200 : 0) |
                                        (event.ctrlKey ? 0x400 : 0),
                                 count: event.detail,
                                 x: (event.clientX - rect.left) * form.width / rect.width,
                                 y: (event.clientY - rect.top) * form.height / rect.height});
            });
            canvas.addEventListener('contextmenu', function(event) { event.preventDefault(); });
            return handle;
        },
        // Moves the focus to the next control of the form in the tab order (step 1) or the one before
        // (step -1), round and round as in a desktop window: from the last control Tab goes back to
        // the first, never out of the form. A radio group is visited at its chosen item.
        tabFrom: function(form, step) {
            var stops = Array.prototype.filter.call(form.querySelectorAll('button, input'), function(node) {
                if (node.tabIndex <= 0 || node.disabled || node.closest('[hidden]')) return false;
                if (node.type !== 'radio' || node.checked) return true;
                var chosen = form.querySelector('input[type=radio][name="' + node.name + '"]:checked');
                return chosen === null && form.querySelector('input[type=radio][name="' + node.name + '"]') === node;
            });
            if (stops.length === 0) return;
            // Sorting keeps the document's order among equal indexes.
            stops = stops.map(function(node, order) { return {node: node, order: order}; }).sort(function(a, b) {
                return a.node.tabIndex - b.node.tabIndex || a.order - b.order;
            }).map(function(stop) { return stop.node; });
            var at = stops.indexOf(document.activeElement);
            var next = at < 0 ? (step > 0 ? 0 : stops.length - 1) : (at + step + stops.length) % stops.length;
            stops[next].focus();
        },
    },

    life_form_size: function(handle, width, height, rgba) {
        var form = LifeEvents.objects[handle];
        form.rgba = rgba;
        form.width = width;
        form.height = height;
        form.node.style.width = width + 'px';
        form.node.style.height = height + 'px';
        // One canvas pixel for each pixel of the picture; a dense screen scales it without smoothing.
        form.canvas.width = width;
        form.canvas.height = height;
        form.canvas.style.width = width + 'px';
        form.canvas.style.height = height + 'px';
        form.boxes = [];
    },

    life_form_show: function(handle) {
        LifeEvents.objects[handle].node.hidden = false;
    },
};

autoAddDeps(LibraryLifeForms, '$LifeForms');
mergeInto(LibraryManager.library, LibraryLifeForms);
