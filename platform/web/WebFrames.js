// The web backend's frames, linked into the program as an Emscripten library: the picture's boxes
// that the form handed over since the last animation frame are put on the canvas once, in the next
// frame.

var LibraryLifeFrames = {
    $LifeFrames__deps: ['$LifeEvents'],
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
        LifeFrames.addBox(form, {left: left, top: top, right: right, bottom: bottom});
        LifeFrames.dirtyForms.add(form);
        LifeFrames.requestFrame();
    },
};

autoAddDeps(LibraryLifeFrames, '$LifeFrames');
mergeInto(LibraryManager.library, LibraryLifeFrames);
