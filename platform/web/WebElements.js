// The web backend's page elements, linked into the program as an Emscripten library: it makes the
// forms, controls and error boxes, lays them out and reports what the user does to them as events.

var LibraryLifeElements = {
    $LifeElements__deps: ['$LifeEvents', '$LifeFrames', '$LifeText'],
    $LifeElements: {
        // Element kinds, as WebEvent.h numbers them.
        Form: 0, Button: 1, Edit: 2, GroupBox: 3, RadioGroup: 4, TrackBar: 5, Timer: 6, ErrorBox: 7, Graphic: 8,

        colour: function(pixel) {
            return '#' + (pixel & 0xFFFFFF).toString(16).padStart(6, '0');
        },
        container: function(handle) {
            var parent = LifeEvents.objects[handle];
            return parent.kind === LifeElements.Form ? parent.node : parent.inner;
        },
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
                LifeElements.tabFrom(node, event.shiftKey ? -1 : 1);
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
        // A frame that shows the picture through: a fieldset whose legend sits on its etched line.
        makeGroup: function(kind, parent) {
            var node = document.createElement('fieldset');
            node.className = 'group';
            var legend = document.createElement('legend');
            var frame = document.createElement('div');
            frame.className = 'frame';
            node.appendChild(legend);
            node.appendChild(frame);
            LifeElements.container(parent).appendChild(node);
            return {kind: kind, node: node, inner: node, legend: legend, items: [], width: 0, height: 0,
                    lineHeight: 12};
        },
        // Stacks the radio buttons evenly in the space below the caption, as the desktop does.
        arrangeItems: function(group) {
            var rows = group.items.length;
            if (rows === 0) return;
            var space = group.height - group.lineHeight - 5;
            var rowHeight = Math.max(Math.floor(space / rows), 1);
            var top = group.lineHeight + 1 + Math.floor((space % rows) / 2);
            group.items.forEach(function(item, row) {
                item.label.style.top = (top + row * rowHeight) + 'px';
                item.label.style.height = rowHeight + 'px';
                item.label.style.width = Math.max(group.width - 16, 1) + 'px';
            });
        },
        // Tick marks below the track every frequency steps, drawn as background lines.
        arrangeTicks: function(bar) {
            var node = bar.node;
            var min = Number(node.min), max = Number(node.max);
            if (!(bar.frequency > 0) || max <= min) {
                node.style.backgroundImage = 'none';
                return;
            }
            var travel = bar.width - bar.thumbWidth;
            var images = [], places = [];
            for (var v = min; v <= max; v += bar.frequency) {
                images.push('linear-gradient(#000, #000)');
                places.push(Math.round(bar.thumbWidth / 2 + travel * (v - min) / (max - min)) + 'px 100%');
            }
            node.style.backgroundImage = images.join(', ');
            node.style.backgroundPosition = places.join(', ');
        },
        // The keys move the bar as they move a horizontal track bar on the desktop: Left and Up one
        // step towards the minimum, Right and Down one towards the maximum, the page keys two, Home
        // and End to the ends. True when the key is one of these.
        moveByKey: function(node, key) {
            var min = Number(node.min), max = Number(node.max), value = Number(node.value);
            var moves = {ArrowLeft: value - 1, ArrowUp: value - 1, ArrowRight: value + 1, ArrowDown: value + 1,
                         PageUp: value - 2, PageDown: value + 2, Home: min, End: max};
            if (!(key in moves)) return false;
            node.value = Math.min(Math.max(moves[key], min), max);
            return true;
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
            // The form's focus stop (WebFocusStop.js) comes after every control.
            var last = form.querySelector('.focus-stop');
            if (last !== null && last.closest('[hidden]') === null) stops.push(last);
            var at = stops.indexOf(document.activeElement);
            var next = at < 0 ? (step > 0 ? 0 : stops.length - 1) : (at + step + stops.length) % stops.length;
            stops[next].focus();
        },
        // The page holds the error box's markup; each box is a copy of it.
        makeErrorBox: function() {
            var dialog = document.getElementById('error-box').content.firstElementChild.cloneNode(true);
            document.body.appendChild(dialog);
            var box = {kind: LifeElements.ErrorBox, node: dialog};
            var handle = LifeEvents.add(box);
            dialog.addEventListener('close', function() {
                LifeEvents.push({target: handle, kind: LifeEvents.Closed});
            });
            return handle;
        },
    },

    life_element_create: function(kind, parent) {
        if (kind === LifeElements.Form) return LifeElements.makeForm();
        if (kind === LifeElements.Timer) return LifeEvents.add({kind: kind, timeout: null});
        if (kind === LifeElements.ErrorBox) return LifeElements.makeErrorBox();
        if (kind === LifeElements.Graphic) {
            var graphic = document.createElement('div');
            graphic.className = 'graphic';
            LifeElements.container(parent).appendChild(graphic);
            return LifeEvents.add({kind: kind, node: graphic, width: 0, height: 0});
        }
        var object;
        if (kind === LifeElements.GroupBox || kind === LifeElements.RadioGroup) {
            object = LifeElements.makeGroup(kind, parent);
        } else {
            var node;
            if (kind === LifeElements.Button) {
                node = document.createElement('button');
                node.type = 'button';
            } else if (kind === LifeElements.Edit) {
                node = document.createElement('input');
                node.type = 'text';
            } else {
                node = document.createElement('input');
                node.type = 'range';
                node.step = 1;
            }
            node.className = 'control';
            LifeElements.container(parent).appendChild(node);
            object = {kind: kind, node: node, frequency: 0, thumbWidth: 5, width: 0, height: 0};
        }
        var handle = LifeEvents.add(object);
        if (kind === LifeElements.Button) {
            object.node.addEventListener('click', function() { LifeEvents.push({target: handle, kind: LifeEvents.Click}); });
        } else if (kind === LifeElements.Edit) {
            object.node.addEventListener('input', function() { LifeEvents.push({target: handle, kind: LifeEvents.Edited}); });
        } else if (kind === LifeElements.TrackBar) {
            // The program reads the bar's position when it takes the event, as a desktop program asks its track bar.
            var moved = function() { LifeEvents.push({target: handle, kind: LifeEvents.Move}); };
            object.node.addEventListener('input', moved);
            object.node.addEventListener('keydown', function(event) {
                if (LifeElements.moveByKey(object.node, event.key)) {
                    event.preventDefault();
                    moved();
                }
            });
        }
        return handle;
    },

    life_element_destroy: function(handle) {
        var object = LifeEvents.objects[handle];
        if (object.kind === LifeElements.Timer) clearTimeout(object.timeout);
        if (object.node) object.node.remove();
        LifeFrames.forget(object);
        LifeEvents.remove(handle);
    },

    life_element_bounds: function(handle, left, top, width, height) {
        var object = LifeEvents.objects[handle];
        var style = object.node.style;
        object.width = width;
        object.height = height;
        style.left = left + 'px';
        style.top = top + 'px';
        style.width = width + 'px';
        style.height = height + 'px';
        if (object.kind === LifeElements.RadioGroup) LifeElements.arrangeItems(object);
        if (object.kind === LifeElements.TrackBar) LifeElements.arrangeTicks(object);
    },

    life_element_visible: function(handle, visible) {
        LifeEvents.objects[handle].node.hidden = !visible;
    },

    life_element_caption: function(handle, caption) {
        var object = LifeEvents.objects[handle];
        var text = UTF8ToString(caption);
        if (object.kind === LifeElements.Form) {
            document.title = text;
        } else if (object.legend) {
            object.legend.textContent = text;
            if (object.kind === LifeElements.RadioGroup) LifeElements.arrangeItems(object);
        } else if (object.kind === LifeElements.Button) {
            object.node.textContent = text;
        }
    },

    life_element_font: function(handle, family, height, pixel) {
        var object = LifeEvents.objects[handle];
        var style = object.node.style;
        var name = UTF8ToString(family);
        style.font = LifeText.font(name, height);
        object.lineHeight = LifeText.lineMetrics(name, height).height;
        if (object.legend) object.legend.style.lineHeight = object.lineHeight + 'px';
        // Buttons keep black text, as standard buttons do.
        if (object.kind !== LifeElements.Button) style.color = LifeElements.colour(pixel);
        if (object.kind === LifeElements.RadioGroup) LifeElements.arrangeItems(object);
    },

    life_element_colour: function(handle, pixel) {
        // Frames show the picture through; only their caption needs the colour behind it.
        var object = LifeEvents.objects[handle];
        if (object.legend) object.legend.style.backgroundColor = LifeElements.colour(pixel);
    },

    life_element_name: function(handle, name) {
        var node = LifeEvents.objects[handle].node;
        var text = UTF8ToString(name);
        if (text) node.setAttribute('aria-label', text);
        else node.removeAttribute('aria-label');
    },

    life_edit_text: function(handle, text) {
        // The form hands the texts over at most once a display frame.
        LifeEvents.objects[handle].node.value = UTF8ToString(text);
    },

    // Copies the box's text as UTF-8 to out, at most capacity bytes with the terminating zero, and
    // returns the text's whole length in bytes.
    life_edit_value: function(handle, out, capacity) {
        var text = LifeEvents.objects[handle].node.value;
        stringToUTF8(text, out, capacity);
        return lengthBytesUTF8(text);
    },

    life_element_tab: function(handle, index) {
        var object = LifeEvents.objects[handle];
        if (object.kind === LifeElements.RadioGroup) {
            object.items.forEach(function(item) { item.input.tabIndex = index; });
        } else {
            object.node.tabIndex = index;
        }
    },

    life_graphic_describe: function(handle, text, name) {
        var node = LifeEvents.objects[handle].node;
        if (text) {
            node.textContent = UTF8ToString(name);
        } else {
            node.setAttribute('role', 'img');
            node.setAttribute('aria-label', UTF8ToString(name));
        }
    },

    life_radio_clear: function(handle) {
        var group = LifeEvents.objects[handle];
        group.items.forEach(function(item) { item.label.remove(); });
        group.items = [];
    },

    life_radio_add: function(handle, text) {
        var group = LifeEvents.objects[handle];
        var index = group.items.length;
        var label = document.createElement('label');
        label.className = 'item';
        var input = document.createElement('input');
        input.type = 'radio';
        input.name = 'group' + handle;
        label.appendChild(input);
        label.appendChild(document.createTextNode(UTF8ToString(text)));
        group.node.appendChild(label);
        input.addEventListener('change', function() {
            if (input.checked) LifeEvents.push({target: handle, kind: LifeEvents.Choose, value: index});
        });
        group.items.push({label: label, input: input});
        LifeElements.arrangeItems(group);
    },

    life_radio_index: function(handle, index) {
        LifeEvents.objects[handle].items.forEach(function(item, i) { item.input.checked = i === index; });
    },

    life_range_limits: function(handle, min, max) {
        var bar = LifeEvents.objects[handle];
        bar.node.min = min;
        bar.node.max = max;
        LifeElements.arrangeTicks(bar);
    },

    life_range_position: function(handle, position) {
        LifeEvents.objects[handle].node.value = position;
    },

    life_range_value: function(handle) {
        return Number(LifeEvents.objects[handle].node.value);
    },

    // The thumb length is the thumb's extent across the track, as on the desktop; along the track
    // the thumb is half as wide, an odd number of pixels so that it has a middle.
    life_range_ticks: function(handle, frequency, thumbLength) {
        var bar = LifeEvents.objects[handle];
        bar.frequency = frequency;
        bar.thumbWidth = Math.floor(thumbLength / 2) | 1;
        bar.node.style.setProperty('--thumb-length', thumbLength + 'px');
        bar.node.style.setProperty('--thumb-width', bar.thumbWidth + 'px');
        LifeElements.arrangeTicks(bar);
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

    life_error_show: function(handle, title, message) {
        var dialog = LifeEvents.objects[handle].node;
        dialog.querySelector('.title').textContent = UTF8ToString(title);
        dialog.querySelector('.message').textContent = UTF8ToString(message);
        dialog.setAttribute('aria-label', UTF8ToString(title));
        dialog.showModal();
    },
};

autoAddDeps(LibraryLifeElements, '$LifeElements');
mergeInto(LibraryManager.library, LibraryLifeElements);
