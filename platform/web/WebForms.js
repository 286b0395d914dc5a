// The web backend's forms, linked into the program as an Emscripten library: each form is an
// element with the canvas that shows its picture, the presses and taps on it and the desktop's Tab
// order among its controls; the page scales the stage that holds them to fit the viewport.

var LibraryLifeForms = {
    $LifeForms__deps: ['$LifeElements', '$LifeEvents', '$LifeFrames'],
    $LifeForms: {
        // The forms made so far; the stage that holds them and the line of keys.
        forms: [],
        stage: null,
        // Device pixels per picture pixel, in 64ths, as the last fit found them.
        steps: 64,
        // The device's pixel ratio that fit last saw, which a change of zoom or screen changes.
        ratioQuery: null,
        // How far, in CSS pixels of the screen, a finger may move and still tap: farther, and it
        // pans or pinches.
        touchSlop: 10,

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
            // The window comes before the line under it, for screen readers and Tab as for the eye.
            var stage = LifeForms.stageNode();
            stage.insertBefore(node, stage.querySelector(':scope > .keys'));
            var form = {kind: LifeElements.Form, node: node, canvas: canvas, context: canvas.getContext('2d'), rgba: 0,
                        width: 0, height: 0, steps: 64, boxes: [], texts: [], lastPress: null, touch: null};
            var handle = LifeEvents.add(form);
            LifeForms.forms.push(form);
            // Pointer events carry the fraction of a CSS pixel that a scaled page needs, and a touch
            // gives one press: taking the pointerdown keeps the browser's emulated mouse events away.
            // A finger presses when it lifts, so that the browser's pinch zoom and pan over the world
            // press nothing: it cancels the touch once it takes it for a gesture.
            canvas.addEventListener('pointerdown', function(event) {
                event.preventDefault();
                if (event.pointerType !== 'touch') {
                    LifeForms.press(form, handle, event);
                    return;
                }
                // A second finger makes a pinch of the first.
                form.touch = form.touch === null ? {down: event, moved: false} : {down: null, moved: true};
            });
            canvas.addEventListener('pointermove', function(event) {
                var touch = form.touch;
                if (touch === null || touch.down === null || event.pointerId !== touch.down.pointerId) return;
                var zoom = window.visualViewport ? window.visualViewport.scale : 1;
                var far = Math.hypot(event.clientX - touch.down.clientX, event.clientY - touch.down.clientY) * zoom;
                if (far > LifeForms.touchSlop) touch.moved = true;
            });
            var lifted = function(event) {
                var touch = form.touch;
                if (touch === null) return;
                var down = touch.down;
                if (down !== null && event.pointerId !== down.pointerId) return;
                form.touch = null;
                if (event.type === 'pointerup' && down !== null && !touch.moved) LifeForms.press(form, handle, down);
            };
            canvas.addEventListener('pointerup', lifted);
            canvas.addEventListener('pointercancel', lifted);
            canvas.addEventListener('contextmenu', function(event) { event.preventDefault(); });
            return handle;
        },
        stageNode: function() {
            if (LifeForms.stage === null) {
                LifeForms.stage = document.querySelector('.stage') || document.body;
                window.addEventListener('resize', LifeForms.fit);
                LifeForms.watchRatio();
            }
            return LifeForms.stage;
        },
        // A change of the pixel ratio alone (another screen, a zoom) need not resize the viewport.
        watchRatio: function() {
            if (LifeForms.ratioQuery !== null) LifeForms.ratioQuery.removeEventListener('change', LifeForms.watchRatio);
            LifeForms.ratioQuery = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
            LifeForms.ratioQuery.addEventListener('change', LifeForms.watchRatio);
            LifeForms.fit();
        },
        // The press lands in the picture pixel drawn on the device pixel under the pointer.
        press: function(form, handle, event) {
            // The canvas starts on a whole device pixel, where its layout place rounds to, and has one
            // pixel for each device pixel; a position on a device pixel's edge may come a rounding
            // error short of it.
            var rect = form.canvas.getBoundingClientRect(), ratio = window.devicePixelRatio || 1;
            var column = Math.floor(event.clientX * ratio - Math.round(rect.left * ratio) + 1 / 256);
            var row = Math.floor(event.clientY * ratio - Math.round(rect.top * ratio) + 1 / 256);
            var x = Math.floor(column * 64 / form.steps), y = Math.floor(row * 64 / form.steps);
            // A second press soon on the same pixel is a double click, as on the desktop.
            var last = form.lastPress, now = event.timeStamp;
            var count = last !== null && now - last.time < 500 && last.x === x && last.y === y ? last.count + 1 : 1;
            form.lastPress = {time: now, x: x, y: y, count: count};
            LifeEvents.push({target: handle, kind: LifeEvents.MouseDown, value: event.button,
                             flags: event.buttons | (event.shiftKey ? 0x100 : 0) | (event.altKey ? 0x200 : 0) |
                                    (event.ctrlKey ? 0x400 : 0),
                             count: count, x: x + 0.5, y: y + 0.5});
        },
        // Scales the stage uniformly to the largest size that fits the viewport and centres it. The
        // scale is counted in device pixels per picture pixel, in 64ths, so that every cell's edge
        // falls where whole-number arithmetic puts it, and the stage starts on a whole device pixel.
        // A transform, unlike a layout of its own, places it to the fraction of a device pixel.
        fit: function() {
            var stage = LifeForms.stage;
            if (stage === null || stage === document.body) return;
            // Until a window shows, the stage holds only the line of keys.
            if (!LifeForms.forms.some(function(form) { return !form.node.hidden && form.width > 0; })) return;
            stage.style.transform = 'none';
            var natural = stage.getBoundingClientRect();
            var page = document.documentElement;
            if (natural.width <= 0 || natural.height <= 0 || page.clientWidth <= 0 || page.clientHeight <= 0) return;
            var ratio = window.devicePixelRatio || 1;
            var fit = Math.min(page.clientWidth / natural.width, page.clientHeight / natural.height);
            var steps = Math.max(Math.floor(fit * ratio * 64 + 1e-6), 1);
            var left = Math.max(Math.round((page.clientWidth * ratio - natural.width * steps / 64) / 2), 0);
            var top = Math.max(Math.round((page.clientHeight * ratio - natural.height * steps / 64) / 2), 0);
            stage.style.transform =
                'translate(' + left / ratio + 'px, ' + top / ratio + 'px) scale(' + steps / 64 / ratio + ')';
            LifeForms.steps = steps;
            LifeForms.forms.forEach(function(form) { LifeFrames.scaleTo(form, steps); });
        },
        // Moves the focus to the next control of the form in the tab order (step 1) or the one before
        // (step -1), round and round as in a desktop window: from the last control Tab goes back to
        // the first, never out of the form. A radio group is visited at its chosen item.
        tabFrom: function(form, step) {
            var stops = Array.prototype.filter.call(form.querySelectorAll('button, input'), function(node) {
                if (node.tabIndex < 0 || node.disabled || node.closest('[hidden]')) return false;
                if (node.type !== 'radio' || node.checked) return true;
                var chosen = form.querySelector('input[type=radio][name="' + node.name + '"]:checked');
                return chosen === null && form.querySelector('input[type=radio][name="' + node.name + '"]') === node;
            });
            // The form's focus stop (WebFocusStop.js) comes after every control.
            var last = form.querySelector('.focus-stop');
            if (last !== null && last.closest('[hidden]') === null) stops.push(last);
            if (stops.length === 0) return;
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
        form.steps = 0;
        form.boxes = [];
        form.texts = [];
        LifeFrames.scaleTo(form, LifeForms.steps);
        LifeForms.fit();
    },

    life_form_show: function(handle) {
        LifeEvents.objects[handle].node.hidden = false;
        LifeForms.fit();
    },

    // A polite message for screen readers, in a live region of the form's own. Each message is a
    // new paragraph, so that the same text twice is spoken twice.
    life_form_announce: function(handle, text) {
        var form = LifeEvents.objects[handle];
        if (!form.live) {
            form.live = document.createElement('div');
            form.live.className = 'form-live';
            form.live.setAttribute('aria-live', 'polite');
            form.live.setAttribute('aria-atomic', 'true');
            form.node.appendChild(form.live);
        }
        var line = document.createElement('p');
        line.textContent = UTF8ToString(text);
        form.live.replaceChildren(line);
    },
};

autoAddDeps(LibraryLifeForms, '$LifeForms');
mergeInto(LibraryManager.library, LibraryLifeForms);
