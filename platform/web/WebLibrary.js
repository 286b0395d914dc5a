// The browser half of the web backend, linked into the program as an Emscripten library. It makes
// the page's elements, queues the user's input and the timers' ticks as events for the program to
// take, shows the picture's dirty boxes once an animation frame, draws text into the picture and
// lets the program wait without freezing the page. WebPage.h declares these functions for C++.

var LibraryLife = {
    $Life__postset: 'Life.start();',
    $Life: {
        // Page objects by handle; handle 0 is no object.
        objects: [null],
        // Input and timer events waiting for the program, oldest first.
        events: [],
        // Resumes the program while it waits for an event.
        wake: null,
        // Tasks run on the next turn of the browser's event loop: a message on a channel, which,
        // unlike setTimeout, is never clamped to 4 ms.
        tasks: [],
        channel: null,
        // What waits for the next animation frame: forms with dirty boxes, and edit texts.
        frameRequested: false,
        dirtyForms: null,
        pendingTexts: null,
        textContext: null,
        // Advances of characters by font, in whole pixels.
        advances: null,

        // Element kinds and event kinds, as WebEvent.h numbers them.
        Form: 0, Button: 1, Edit: 2, GroupBox: 3, RadioGroup: 4, TrackBar: 5, Timer: 6, ErrorBox: 7, Graphic: 8,
        Click: 1, Choose: 2, Move: 3, MouseDown: 4, Tick: 5, Closed: 6,

        start: function() {
            Life.dirtyForms = new Set();
            Life.pendingTexts = new Map();
            Life.advances = new Map();
            Life.channel = new MessageChannel();
            Life.channel.port1.onmessage = function() { Life.tasks.shift()(); };
            // The picture's text is drawn in the page's own font, so the program starts once it is loaded.
            addOnPreRun(function() {
                addRunDependency('life-fonts');
                document.fonts.load(Life.font('MS Sans Serif', 11)).catch(function() {}).then(function() {
                    removeRunDependency('life-fonts');
                });
            });
        },
        post: function(task) {
            Life.tasks.push(task);
            Life.channel.port2.postMessage(0);
        },
        push: function(event) {
            Life.events.push(event);
            if (Life.wake !== null) {
                var wake = Life.wake;
                Life.wake = null;
                Life.post(wake);
            }
        },
        add: function(object) {
            Life.objects.push(object);
            return Life.objects.length - 1;
        },
        // The designed Windows font is shown in the metric-compatible font that the page brings.
        font: function(family, height) {
            var shown = family === 'MS Sans Serif' ? 'Liberation Sans' : family;
            return height + 'px "' + shown + '", Arial, sans-serif';
        },
        colour: function(pixel) {
            return '#' + (pixel & 0xFFFFFF).toString(16).padStart(6, '0');
        },
        container: function(handle) {
            var parent = Life.objects[handle];
            return parent.kind === Life.Form ? parent.node : parent.inner;
        },
        requestFrame: function() {
            if (Life.frameRequested) return;
            Life.frameRequested = true;
            requestAnimationFrame(Life.showFrame);
        },
        showFrame: function() {
            Life.frameRequested = false;
            Life.pendingTexts.forEach(function(text, node) { node.value = text; });
            Life.pendingTexts.clear();
            Life.dirtyForms.forEach(Life.showBoxes);
            Life.dirtyForms.clear();
        },
        // Puts the boxes waiting since the last frame on the canvas, from the form's image in memory.
        showBoxes: function(form) {
            var bytes = new Uint8ClampedArray(HEAPU8.buffer, form.rgba, form.width * form.height * 4);
            var image = new ImageData(bytes, form.width, form.height);
            form.boxes.forEach(function(box) {
                form.context.putImageData(image, 0, 0, box.left, box.top, box.right - box.left, box.bottom - box.top);
            });
            form.boxes = [];
        },
        // Adds a box to those waiting for the next frame; boxes that overlap or touch become one,
        // so no pixel is put on the canvas twice in a frame.
        addBox: function(form, box) {
            for (var i = 0; i < form.boxes.length; ++i) {
                var other = form.boxes[i];
                if (box.left <= other.right && other.left <= box.right && box.top <= other.bottom &&
                    other.top <= box.bottom) {
                    form.boxes.splice(i, 1);
                    Life.addBox(form, {left: Math.min(box.left, other.left), top: Math.min(box.top, other.top),
                                       right: Math.max(box.right, other.right),
                                       bottom: Math.max(box.bottom, other.bottom)});
                    return;
                }
            }
            form.boxes.push(box);
        },
        makeForm: function() {
            var node = document.createElement('div');
            node.className = 'form';
            node.hidden = true;
            var canvas = document.createElement('canvas');
            canvas.className = 'picture';
            node.appendChild(canvas);
            document.body.appendChild(node);
            var form = {kind: Life.Form, node: node, canvas: canvas, context: canvas.getContext('2d'), rgba: 0,
                        width: 0, height: 0, boxes: []};
            var handle = Life.add(form);
            canvas.addEventListener('mousedown', function(event) {
                event.preventDefault();
                var rect = canvas.getBoundingClientRect();
                Life.push({target: handle, kind: Life.MouseDown, value: event.button,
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
            Life.container(parent).appendChild(node);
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
            var travel = bar.width - bar.thumb;
            var images = [], places = [];
            for (var v = min; v <= max; v += bar.frequency) {
                images.push('linear-gradient(#000, #000)');
                places.push(Math.round(bar.thumb / 2 + travel * (v - min) / (max - min)) + 'px 100%');
            }
            node.style.backgroundImage = images.join(', ');
            node.style.backgroundPosition = places.join(', ');
        },
        // The scratch canvas that text is measured and drawn on, set to the font.
        measure: function(family, height) {
            if (Life.textContext === null)
                Life.textContext = document.createElement('canvas').getContext('2d', {willReadFrequently: true});
            var context = Life.textContext;
            context.font = Life.font(family, height);
            context.textBaseline = 'alphabetic';
            context.fillStyle = '#000';
            return context;
        },
        // The height of a line of text in the font: its ascent and descent in whole pixels.
        lineMetrics: function(family, height) {
            var metrics = Life.measure(family, height).measureText('');
            var ascent = Math.round(metrics.fontBoundingBoxAscent);
            return {ascent: ascent, height: ascent + Math.round(metrics.fontBoundingBoxDescent)};
        },
        // Where each character of the text starts, and where the text ends. Characters are set on
        // whole pixels with their advances rounded down, as hinted text is set on the desktop;
        // that keeps the glyphs sharp and the designed captions within their labels.
        layOut: function(family, height, string) {
            var context = Life.measure(family, height);
            var font = context.font;
            var places = [];
            var x = 0;
            for (var character of string) {
                var key = font + character;
                var advance = Life.advances.get(key);
                if (advance === undefined) {
                    advance = Math.floor(context.measureText(character).width);
                    Life.advances.set(key, advance);
                }
                places.push({character: character, x: x});
                x += advance;
            }
            return {places: places, width: x};
        },
        makeErrorBox: function() {
            var dialog = document.createElement('dialog');
            dialog.className = 'error-box';
            dialog.setAttribute('role', 'alertdialog');
            dialog.innerHTML =
                '<div class="title"></div>' +
                '<div class="body"><svg class="icon" viewBox="0 0 32 32" width="32" height="32" aria-hidden="true">' +
                '<circle cx="16" cy="16" r="15" fill="#e00" stroke="#800"/>' +
                '<path d="M10 10 L22 22 M22 10 L10 22" stroke="#fff" stroke-width="3.5"/></svg>' +
                '<p class="message"></p></div>' +
                '<form method="dialog"><button class="control">OK</button></form>';
            document.body.appendChild(dialog);
            var box = {kind: Life.ErrorBox, node: dialog};
            var handle = Life.add(box);
            dialog.addEventListener('close', function() { Life.push({target: handle, kind: Life.Closed}); });
            return handle;
        },
    },

    life_element_create: function(kind, parent) {
        if (kind === Life.Form) return Life.makeForm();
        if (kind === Life.Timer) return Life.add({kind: kind, timeout: null});
        if (kind === Life.ErrorBox) return Life.makeErrorBox();
        if (kind === Life.Graphic) {
            var graphic = document.createElement('div');
            graphic.className = 'graphic';
            Life.container(parent).appendChild(graphic);
            return Life.add({kind: kind, node: graphic, width: 0, height: 0});
        }
        var object;
        if (kind === Life.GroupBox || kind === Life.RadioGroup) {
            object = Life.makeGroup(kind, parent);
        } else {
            var node;
            if (kind === Life.Button) {
                node = document.createElement('button');
                node.type = 'button';
            } else if (kind === Life.Edit) {
                node = document.createElement('input');
                node.type = 'text';
                node.readOnly = true;
            } else {
                node = document.createElement('input');
                node.type = 'range';
                node.step = 1;
            }
            node.className = 'control';
            Life.container(parent).appendChild(node);
            object = {kind: kind, node: node, frequency: 0, thumb: 10, width: 0, height: 0};
        }
        var handle = Life.add(object);
        if (kind === Life.Button) {
            object.node.addEventListener('click', function() { Life.push({target: handle, kind: Life.Click}); });
        } else if (kind === Life.TrackBar) {
            object.node.addEventListener('input', function() {
                Life.push({target: handle, kind: Life.Move, value: Number(object.node.value)});
            });
        }
        return handle;
    },

    life_element_destroy: function(handle) {
        var object = Life.objects[handle];
        if (object.kind === Life.Timer) clearTimeout(object.timeout);
        if (object.node) {
            object.node.remove();
            Life.pendingTexts.delete(object.node);
        }
        if (object.kind === Life.Form) Life.dirtyForms.delete(object);
        Life.objects[handle] = null;
        // Events for the object that are still waiting go with it.
        Life.events = Life.events.filter(function(event) { return event.target !== handle; });
    },

    life_element_bounds: function(handle, left, top, width, height) {
        var object = Life.objects[handle];
        var style = object.node.style;
        object.width = width;
        object.height = height;
        style.left = left + 'px';
        style.top = top + 'px';
        style.width = width + 'px';
        style.height = height + 'px';
        if (object.kind === Life.RadioGroup) Life.arrangeItems(object);
        if (object.kind === Life.TrackBar) Life.arrangeTicks(object);
    },

    life_element_visible: function(handle, visible) {
        Life.objects[handle].node.hidden = !visible;
    },

    life_element_caption: function(handle, caption) {
        var object = Life.objects[handle];
        var text = UTF8ToString(caption);
        if (object.kind === Life.Form) {
            document.title = text;
        } else if (object.legend) {
            object.legend.textContent = text;
            if (object.kind === Life.RadioGroup) Life.arrangeItems(object);
        } else if (object.kind === Life.Button) {
            object.node.textContent = text;
        }
    },

    life_element_font: function(handle, family, height, pixel) {
        var object = Life.objects[handle];
        var style = object.node.style;
        var name = UTF8ToString(family);
        style.font = Life.font(name, height);
        object.lineHeight = Life.lineMetrics(name, height).height;
        if (object.legend) object.legend.style.lineHeight = object.lineHeight + 'px';
        // Buttons keep black text, as standard buttons do.
        if (object.kind !== Life.Button) style.color = Life.colour(pixel);
        if (object.kind === Life.RadioGroup) Life.arrangeItems(object);
    },

    life_element_colour: function(handle, pixel) {
        // Frames show the picture through; only their caption needs the colour behind it.
        var object = Life.objects[handle];
        if (object.legend) object.legend.style.backgroundColor = Life.colour(pixel);
    },

    life_element_name: function(handle, name) {
        var node = Life.objects[handle].node;
        var text = UTF8ToString(name);
        if (text) node.setAttribute('aria-label', text);
        else node.removeAttribute('aria-label');
    },

    life_element_tab: function(handle, index) {
        var object = Life.objects[handle];
        if (object.kind === Life.RadioGroup) {
            object.items.forEach(function(item) { item.input.tabIndex = index; });
        } else {
            object.node.tabIndex = index;
        }
    },

    life_graphic_describe: function(handle, text, name) {
        var node = Life.objects[handle].node;
        if (text) {
            node.textContent = UTF8ToString(name);
        } else {
            node.setAttribute('role', 'img');
            node.setAttribute('aria-label', UTF8ToString(name));
        }
    },

    life_edit_text: function(handle, text) {
        // A run writes the boxes every iteration; the page shows the last text of each frame.
        Life.pendingTexts.set(Life.objects[handle].node, UTF8ToString(text));
        Life.requestFrame();
    },

    life_radio_clear: function(handle) {
        var group = Life.objects[handle];
        group.items.forEach(function(item) { item.label.remove(); });
        group.items = [];
    },

    life_radio_add: function(handle, text) {
        var group = Life.objects[handle];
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
            if (input.checked) Life.push({target: handle, kind: Life.Choose, value: index});
        });
        group.items.push({label: label, input: input});
        Life.arrangeItems(group);
    },

    life_radio_index: function(handle, index) {
        Life.objects[handle].items.forEach(function(item, i) { item.input.checked = i === index; });
    },

    life_range_limits: function(handle, min, max) {
        var bar = Life.objects[handle];
        bar.node.min = min;
        bar.node.max = max;
        Life.arrangeTicks(bar);
    },

    life_range_position: function(handle, position) {
        Life.objects[handle].node.value = position;
    },

    life_range_ticks: function(handle, frequency, thumb) {
        var bar = Life.objects[handle];
        bar.frequency = frequency;
        bar.thumb = thumb;
        bar.node.style.setProperty('--thumb', thumb + 'px');
        Life.arrangeTicks(bar);
    },

    life_form_size: function(handle, width, height, rgba) {
        var form = Life.objects[handle];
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
        Life.objects[handle].node.hidden = false;
    },

    life_form_invalidate: function(handle, left, top, right, bottom) {
        var form = Life.objects[handle];
        left = Math.max(left, 0);
        top = Math.max(top, 0);
        right = Math.min(right, form.width);
        bottom = Math.min(bottom, form.height);
        if (left >= right || top >= bottom) return;
        Life.addBox(form, {left: left, top: top, right: right, bottom: bottom});
        Life.dirtyForms.add(form);
        Life.requestFrame();
    },

    life_text_width: function(family, height, text) {
        return Life.layOut(UTF8ToString(family), height, UTF8ToString(text)).width;
    },

    life_text_height: function(family, height) {
        return Life.lineMetrics(UTF8ToString(family), height).height;
    },

    // Draws the text into the picture with the top-left corner of its line box at (x, y), changing
    // only pixels inside the clip box. Canvas text is smoothed; a pixel takes the text colour
    // where the glyph covers at least half of it, so text in the picture is as sharp as the cells.
    life_draw_text: function(pixels, stride, clipLeft, clipTop, clipRight, clipBottom, x, y, family, height,
                             pixel, text) {
        var name = UTF8ToString(family);
        var line = Life.lineMetrics(name, height);
        var layout = Life.layOut(name, height, UTF8ToString(text));
        // Glyphs may reach a little past their advances.
        var left = Math.max(clipLeft, x - 2);
        var right = Math.min(clipRight, x + layout.width + 2);
        var top = Math.max(clipTop, y);
        var bottom = Math.min(clipBottom, y + line.height);
        if (left >= right || top >= bottom) return;
        var width = right - left, rows = bottom - top;
        var canvas = Life.measure(name, height).canvas;
        if (canvas.width < width || canvas.height < rows) {
            canvas.width = Math.max(canvas.width, width);
            canvas.height = Math.max(canvas.height, rows);
        }
        var context = Life.measure(name, height);
        context.clearRect(0, 0, width, rows);
        layout.places.forEach(function(place) {
            context.fillText(place.character, x + place.x - left, y + line.ascent - top);
        });
        var coverage = context.getImageData(0, 0, width, rows).data;
        var base = pixels >> 2;
        var word = (pixel | 0xFF000000) >>> 0;
        for (var row = 0; row < rows; ++row) {
            for (var column = 0; column < width; ++column) {
                if (coverage[(row * width + column) * 4 + 3] >= 128)
                    HEAPU32[base + (top + row) * stride + left + column] = word;
            }
        }
    },

    life_timer_start: function(handle, milliseconds) {
        var timer = Life.objects[handle];
        clearTimeout(timer.timeout);
        timer.timeout = setTimeout(function() {
            timer.timeout = null;
            Life.push({target: handle, kind: Life.Tick});
        }, milliseconds);
    },

    life_timer_stop: function(handle) {
        var timer = Life.objects[handle];
        clearTimeout(timer.timeout);
        timer.timeout = null;
    },

    life_error_show: function(handle, title, message) {
        var dialog = Life.objects[handle].node;
        dialog.querySelector('.title').textContent = UTF8ToString(title);
        dialog.querySelector('.message').textContent = UTF8ToString(message);
        dialog.setAttribute('aria-label', UTF8ToString(title));
        dialog.showModal();
    },

    life_events_waiting: function() {
        return Life.events.length;
    },

    // Moves the oldest waiting event into the WebEvent at out; false when none waits.
    life_next_event: function(out) {
        var event = Life.events.shift();
        if (event === undefined) return 0;
        HEAP32[out >> 2] = event.target;
        HEAP32[(out >> 2) + 1] = event.kind;
        HEAP32[(out >> 2) + 2] = event.value || 0;
        HEAP32[(out >> 2) + 3] = event.flags || 0;
        HEAP32[(out >> 2) + 4] = event.count || 0;
        HEAPF64[(out >> 3) + 3] = event.x || 0;
        HEAPF64[(out >> 3) + 4] = event.y || 0;
        return 1;
    },

    // The program waits here, with the browser running, until an event arrives.
    life_wait_event: function() {
        Asyncify.handleSleep(function(wakeUp) {
            if (Life.events.length > 0) Life.post(wakeUp);
            else Life.wake = wakeUp;
        });
    },

    // Gives the browser one turn of its event loop: input, timers and, when due, a frame.
    life_yield: function() {
        Asyncify.handleSleep(function(wakeUp) { Life.post(wakeUp); });
    },

    // Waits at least the given time with the page running; events that arrive meanwhile wait.
    life_sleep: function(milliseconds) {
        Asyncify.handleSleep(function(wakeUp) {
            var due = performance.now() + milliseconds;
            var check = function() {
                var rest = due - performance.now();
                if (rest > 0) setTimeout(check, rest);
                else Life.post(wakeUp);
            };
            setTimeout(check, milliseconds);
        });
    },
};

autoAddDeps(LibraryLife, '$Life');
mergeInto(LibraryManager.library, LibraryLife);
