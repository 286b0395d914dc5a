// The web backend's track bars, linked into the program as an Emscripten library: a range input
// with the desktop's keys, thumb and tick marks.

var LibraryLifeTrackBars = {
    $LifeTrackBars__deps: ['$LifeEvents'],
    $LifeTrackBars: {
        // The program reads the bar's position when it takes the event, as a desktop program asks its track bar.
        listen: function(node, handle) {
            var moved = function() {
                LifeTrackBars.expose(node);
                LifeEvents.push({target: handle, kind: LifeEvents.Move});
            };
            node.addEventListener('input', moved);
            node.addEventListener('keydown', function(event) {
                if (LifeTrackBars.moveByKey(node, event.key)) {
                    event.preventDefault();
                    moved();
                }
            });
        },
        // Chromium tells screen readers of a range input's new value only once the focus leaves it,
        // but of a change of its ARIA value at once.
        expose: function(node) { node.setAttribute('aria-valuenow', node.value); },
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
    },

    life_range_limits: function(handle, min, max) {
        var bar = LifeEvents.objects[handle];
        bar.node.min = min;
        bar.node.max = max;
        LifeTrackBars.expose(bar.node);
        LifeTrackBars.arrangeTicks(bar);
    },

    life_range_position: function(handle, position) {
        var node = LifeEvents.objects[handle].node;
        node.value = position;
        LifeTrackBars.expose(node);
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
        LifeTrackBars.arrangeTicks(bar);
    },
};

autoAddDeps(LibraryLifeTrackBars, '$LifeTrackBars');
mergeInto(LibraryManager.library, LibraryLifeTrackBars);
