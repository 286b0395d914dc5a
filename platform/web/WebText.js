// The web backend's text, linked into the program as an Emscripten library: it measures text and
// draws it into the picture, in the page's own stand-in for the designed Windows font.

var LibraryLifeText = {
    $LifeText__postset: 'LifeText.start();',
    $LifeText: {
        textContext: null,
        // Advances of characters by font, in whole pixels.
        advances: null,

        start: function() {
            LifeText.advances = new Map();
            // The picture's text is drawn in the page's own font, so the program starts once it is loaded.
            addOnPreRun(function() {
                addRunDependency('life-fonts');
                document.fonts.load(LifeText.font('MS Sans Serif', 11)).catch(function() {}).then(function() {
                    removeRunDependency('life-fonts');
                });
            });
        },
        // The designed Windows font is shown in the metric-compatible font that the page brings,
        // under the name the page's @font-face gives it (LIFE_WEB_FONT_FAMILY).
        font: function(family, height) {
            var shown = family === 'MS Sans Serif' ? 'Life Sans' : family;
            return height + 'px "' + shown + '", Arial, sans-serif';
        },
        // The scratch canvas that text is measured and drawn on, set to the font.
        measure: function(family, height) {
            if (LifeText.textContext === null)
                LifeText.textContext = document.createElement('canvas').getContext('2d', {willReadFrequently: true});
            var context = LifeText.textContext;
            context.font = LifeText.font(family, height);
            context.textBaseline = 'alphabetic';
            context.fillStyle = '#000';
            return context;
        },
        // The height of a line of text in the font: its ascent and descent in whole pixels.
        lineMetrics: function(family, height) {
            var metrics = LifeText.measure(family, height).measureText('');
            var ascent = Math.round(metrics.fontBoundingBoxAscent);
            return {ascent: ascent, height: ascent + Math.round(metrics.fontBoundingBoxDescent)};
        },
        // Where each character of the text starts, and where the text ends. Characters are set on
        // whole pixels with their advances rounded down, as hinted text is set on the desktop;
        // that keeps the glyphs sharp and the designed captions within their labels.
        layOut: function(family, height, string) {
            var context = LifeText.measure(family, height);
            var font = context.font;
            var places = [];
            var x = 0;
            for (var character of string) {
                var key = font + character;
                var advance = LifeText.advances.get(key);
                if (advance === undefined) {
                    advance = Math.floor(context.measureText(character).width);
                    LifeText.advances.set(key, advance);
                }
                places.push({character: character, x: x});
                x += advance;
            }
            return {places: places, width: x};
        },
        // A colour of the picture's design (0x00BBGGRR) as the canvas takes it.
        style: function(colour) {
            return 'rgb(' + (colour & 0xFF) + ',' + (colour >> 8 & 0xFF) + ',' + (colour >> 16 & 0xFF) + ')';
        },
        // Draws a line of the picture's text on a canvas that shows scale device pixels per picture
        // pixel, smoothed at the canvas's resolution: its device box filled with the background and
        // each character at its place in the picture, scaled.
        drawSharp: function(context, text, scale, device) {
            var line = LifeText.lineMetrics(text.family, text.height);
            var layout = LifeText.layOut(text.family, text.height, text.text);
            context.save();
            context.beginPath();
            context.rect(device.left, device.top, device.right - device.left, device.bottom - device.top);
            context.clip();
            context.fillStyle = LifeText.style(text.background);
            context.fillRect(device.left, device.top, device.right - device.left, device.bottom - device.top);
            context.font = LifeText.font(text.family, text.height * scale);
            context.textBaseline = 'alphabetic';
            context.fillStyle = LifeText.style(text.colour);
            var baseline = (text.y + line.ascent) * scale;
            layout.places.forEach(function(place) {
                context.fillText(place.character, (text.x + place.x) * scale, baseline);
            });
            context.restore();
        },
    },

    life_text_width: function(family, height, text) {
        return LifeText.layOut(UTF8ToString(family), height, UTF8ToString(text)).width;
    },

    life_text_height: function(family, height) {
        return LifeText.lineMetrics(UTF8ToString(family), height).height;
    },

    // Draws the text into the picture with the top-left corner of its line box at (x, y), changing
    // only pixels inside the clip box. Canvas text is smoothed; a pixel takes the text colour
    // where the glyph covers at least half of it, so text in the picture is as sharp as the cells.
    life_draw_text: function(pixels, stride, clipLeft, clipTop, clipRight, clipBottom, x, y, family, height,
                             pixel, text) {
        var name = UTF8ToString(family);
        var line = LifeText.lineMetrics(name, height);
        var layout = LifeText.layOut(name, height, UTF8ToString(text));
        // Glyphs may reach a little past their advances.
        var left = Math.max(clipLeft, x - 2);
        var right = Math.min(clipRight, x + layout.width + 2);
        var top = Math.max(clipTop, y);
        var bottom = Math.min(clipBottom, y + line.height);
        if (left >= right || top >= bottom) return;
        var width = right - left, rows = bottom - top;
        var canvas = LifeText.measure(name, height).canvas;
        if (canvas.width < width || canvas.height < rows) {
            canvas.width = Math.max(canvas.width, width);
            canvas.height = Math.max(canvas.height, rows);
        }
        var context = LifeText.measure(name, height);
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
};

autoAddDeps(LibraryLifeText, '$LifeText');
mergeInto(LibraryManager.library, LibraryLifeText);
