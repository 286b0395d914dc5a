// The web backend's frames, linked into the program as an Emscripten library: the picture's boxes
// that the form handed over since the last animation frame are put on the canvas once, in the next
// frame.

var LibraryLifeFrames = {
    $LifeFrames__deps: ['$LifeEvents', '$LifeText'],
    $LifeFrames__postset: 'LifeFrames.start();',
    $LifeFrames: {
        // What waits for the next animation frame: forms with dirty boxes.
        frameRequested: false,
        dirtyForms: null,

        start: function() {
            LifeFrames.dirtyForms = new Set();
        },
        requestFrame: function() {
            if (LifeFrames.frameRequested) return;
            LifeFrames.frameRequested = true;
            requestAnimationFrame(LifeFrames.showFrame);
        },
        showFrame: function() {
            LifeFrames.frameRequested = false;
            LifeFrames.dirtyForms.forEach(LifeFrames.showBoxes);
            LifeFrames.dirtyForms.clear();
        },
        // Gives the form's canvas one pixel for each device pixel the picture covers at the scale
        // (device pixels per picture pixel, in 64ths), and shows the whole picture anew.
        scaleTo: function(form, steps) {
            if (form.steps === steps || form.width === 0) return;
            form.steps = steps;
            var canvas = form.canvas;
            canvas.width = Math.ceil(form.width * steps / 64);
            canvas.height = Math.ceil(form.height * steps / 64);
            // The stage shows a picture pixel as steps / 64 device pixels; the canvas undoes that
            // for its own pixels, so that each is one device pixel.
            canvas.style.width = canvas.width + 'px';
            canvas.style.height = canvas.height + 'px';
            canvas.style.transform = 'scale(' + 64 / steps + ')';
            form.boxes = [];
            LifeFrames.addBox(form, {left: 0, top: 0, right: form.width, bottom: form.height});
            LifeFrames.dirtyForms.add(form);
            LifeFrames.requestFrame();
        },
        // Puts the boxes waiting since the last frame on the canvas, from the form's image in memory.
        // Device pixel d shows picture pixel floor(d / scale): each picture pixel a block of whole
        // device pixels, without smoothing, and neighbouring blocks differ by at most one.
        showBoxes: function(form) {
            var width = form.width, steps = form.steps;
            if (steps === 64) {
                var bytes = new Uint8ClampedArray(HEAPU8.buffer, form.rgba, width * form.height * 4);
                var image = new ImageData(bytes, width, form.height);
                form.boxes.forEach(function(box) {
                    form.context.putImageData(image, 0, 0, box.left, box.top, box.right - box.left,
                                              box.bottom - box.top);
                });
                form.boxes = [];
                return;
            }
            var source = new Uint32Array(HEAPU8.buffer, form.rgba, width * form.height);
            form.boxes.forEach(function(box) { LifeFrames.putScaled(form, source, box); });
            // The text over what was put, at the canvas's own resolution, each line whole.
            form.texts.forEach(function(text) {
                if (!form.boxes.some(function(box) { return LifeFrames.meet(box, text.box); })) return;
                LifeText.drawSharp(form.context, text, steps / 64, LifeFrames.deviceBox(form, text.box));
                text.overdrawn.forEach(function(box) { LifeFrames.putScaled(form, source, box); });
            });
            form.boxes = [];
        },
        // Device pixel d shows picture pixel floor(d / scale), so picture pixel p covers the
        // device pixels from ceil(p x scale) up to ceil((p + 1) x scale).
        deviceBox: function(form, box) {
            var steps = form.steps;
            return {left: Math.ceil(box.left * steps / 64), top: Math.ceil(box.top * steps / 64),
                    right: Math.min(Math.ceil(box.right * steps / 64), form.canvas.width),
                    bottom: Math.min(Math.ceil(box.bottom * steps / 64), form.canvas.height)};
        },
        meet: function(a, b) {
            return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
        },
        // Puts a box of the picture on the canvas at the form's scale.
        putScaled: function(form, source, box) {
            var width = form.width, steps = form.steps;
            var device = LifeFrames.deviceBox(form, box);
            var left = device.left, top = device.top;
            var columns = device.right - left, rows = device.bottom - top;
            if (columns <= 0 || rows <= 0) return;
            var image = LifeFrames.imageOf(form, columns, rows);
            var shown = new Uint32Array(image.data.buffer);
            var from = new Int32Array(columns);
            for (var c = 0; c < columns; ++c) from[c] = Math.floor((left + c) * 64 / steps);
            var lastRow = -1;
            for (var r = 0; r < rows; ++r) {
                var sourceRow = Math.floor((top + r) * 64 / steps);
                if (sourceRow === lastRow) {
                    shown.copyWithin(r * columns, (r - 1) * columns, r * columns);
                    continue;
                }
                lastRow = sourceRow;
                var base = sourceRow * width, at = r * columns;
                for (var c = 0; c < columns; ++c) shown[at + c] = source[base + from[c]];
            }
            form.context.putImageData(image, left, top);
        },
        // The image a box of that size is drawn through; the same box (the world view's) comes
        // back each frame, so its image is kept.
        imageOf: function(form, columns, rows) {
            if (!form.image || form.image.width !== columns || form.image.height !== rows)
                form.image = new ImageData(columns, rows);
            return form.image;
        },
        // Adds a box to those waiting for the next frame; boxes that overlap or touch become one,
        // so no pixel is put on the canvas twice in a frame.
        addBox: function(form, box) {
            for (var i = 0; i < form.boxes.length; ++i) {
                var other = form.boxes[i];
                if (box.left <= other.right && other.left <= box.right && box.top <= other.bottom &&
                    other.top <= box.bottom) {
                    form.boxes.splice(i, 1);
                    LifeFrames.addBox(form, {left: Math.min(box.left, other.left), top: Math.min(box.top, other.top),
                                             right: Math.max(box.right, other.right),
                                             bottom: Math.max(box.bottom, other.bottom)});
                    return;
                }
            }
            form.boxes.push(box);
        },
        // Nothing of an object that goes waits for the next frame any more.
        forget: function(object) {
            LifeFrames.dirtyForms.delete(object);
        },
    },

    life_form_invalidate: function(handle, left, top, right, bottom) {
        var form = LifeEvents.objects[handle];
        left = Math.max(left, 0);
        top = Math.max(top, 0);
        right = Math.min(right, form.width);
        bottom = Math.min(bottom, form.height);
        if (left >= right || top >= bottom) return;
        // The lines of text there come again with the box, as the picture now holds them.
        var changed = {left: left, top: top, right: right, bottom: bottom};
        form.texts = form.texts.filter(function(text) { return !LifeFrames.meet(text.box, changed); });
        LifeFrames.addBox(form, {left: left, top: top, right: right, bottom: bottom});
        LifeFrames.dirtyForms.add(form);
        LifeFrames.requestFrame();
    },

    // A line of text in the picture, shown again at the canvas's resolution with the next frame
    // whenever the canvas has more or fewer pixels than the picture.
    life_form_text: function(handle, left, top, right, bottom, x, y, family, height, colour, background, text) {
        var form = LifeEvents.objects[handle];
        var box = {left: left, top: top, right: right, bottom: bottom};
        form.texts = form.texts.filter(function(other) { return !LifeFrames.meet(other.box, box); });
        form.texts.push({box: box, x: x, y: y, family: UTF8ToString(family), height: height, colour: colour,
                         background: background, text: UTF8ToString(text), overdrawn: []});
    },

    // Pixels of the line of text given last that were drawn over since.
    life_form_overdrawn: function(handle, left, top, right, bottom) {
        var form = LifeEvents.objects[handle];
        form.texts[form.texts.length - 1].overdrawn.push({left: left, top: top, right: right, bottom: bottom});
    },
};

autoAddDeps(LibraryLifeFrames, '$LifeFrames');
mergeInto(LibraryManager.library, LibraryLifeFrames);
