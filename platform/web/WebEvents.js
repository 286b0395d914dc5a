// The web backend's events, waits and timers, linked into the program as an Emscripten library
// like the other Web*.js files. It keeps the page objects by handle, queues the user's input and
// the timers' ticks as events for the program to take, and lets the program wait without freezing
// the page. WebPage.h declares the life_* functions of all these files for C++.

var LibraryLifeEvents = {
    $LifeEvents__postset: 'LifeEvents.start();',
    $LifeEvents: {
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

        // The text that came with the event the program took last (a paste's, a dropped file's
        // path), or that a wait for the user ended with (the chosen file's path); null for none.
        held: null,

        // Event kinds, as WebEvent.h numbers them.
        Click: 1, Choose: 2, Move: 3, MouseDown: 4, Tick: 5, Closed: 6, Edited: 7, Command: 8, Drop: 9,

        start: function() {
            LifeEvents.channel = new MessageChannel();
            LifeEvents.channel.port1.onmessage = function() { LifeEvents.tasks.shift()(); };
        },
        post: function(task) {
            LifeEvents.tasks.push(task);
            LifeEvents.channel.port2.postMessage(0);
        },
        push: function(event) {
            LifeEvents.events.push(event);
            if (LifeEvents.wake !== null) {
                var wake = LifeEvents.wake;
                LifeEvents.wake = null;
                LifeEvents.post(wake);
            }
        },
        add: function(object) {
            LifeEvents.objects.push(object);
            return LifeEvents.objects.length - 1;
        },
        remove: function(handle) {
            LifeEvents.objects[handle] = null;
            // Events for the object that are still waiting go with it.
            LifeEvents.events = LifeEvents.events.filter(function(event) { return event.target !== handle; });
        },
    },

    life_timer_start: function(handle, milliseconds) {
        var timer = LifeEvents.objects[handle];
        clearTimeout(timer.timeout);
        timer.timeout = setTimeout(function() {
            timer.timeout = null;
            LifeEvents.push({target: handle, kind: LifeEvents.Tick});
        }, milliseconds);
    },

    life_timer_stop: function(handle) {
        var timer = LifeEvents.objects[handle];
        clearTimeout(timer.timeout);
        timer.timeout = null;
    },

    life_events_waiting: function() {
        return LifeEvents.events.length;
    },

    // Moves the oldest waiting event into the WebEvent at out; false when none waits.
    life_next_event: function(out) {
        var event = LifeEvents.events.shift();
        if (event === undefined) return 0;
        HEAP32[out >> 2] = event.target;
        HEAP32[(out >> 2) + 1] = event.kind;
        HEAP32[(out >> 2) + 2] = event.value || 0;
        HEAP32[(out >> 2) + 3] = event.flags || 0;
        HEAP32[(out >> 2) + 4] = event.count || 0;
        HEAPF64[(out >> 3) + 3] = event.x || 0;
        HEAPF64[(out >> 3) + 4] = event.y || 0;
        LifeEvents.held = event.text === undefined ? null : event.text;
        return 1;
    },

    // The held text's length in UTF-8 bytes, or -1 when there is none.
    life_held_length: function() {
        return LifeEvents.held === null ? -1 : lengthBytesUTF8(LifeEvents.held);
    },

    // Copies the held text as UTF-8 to out, at most capacity bytes with the terminating zero.
    life_held_copy: function(out, capacity) {
        stringToUTF8(LifeEvents.held, out, capacity);
    },

    // The program waits here, with the browser running, until an event arrives.
    life_wait_event: function() {
        Asyncify.handleSleep(function(wakeUp) {
            if (LifeEvents.events.length > 0) LifeEvents.post(wakeUp);
            else LifeEvents.wake = wakeUp;
        });
    },

    // Gives the browser one turn of its event loop: input, timers and, when due, a frame.
    life_yield: function() {
        Asyncify.handleSleep(function(wakeUp) { LifeEvents.post(wakeUp); });
    },

    // Waits at least the given time with the page running; events that arrive meanwhile wait.
    life_sleep: function(milliseconds) {
        Asyncify.handleSleep(function(wakeUp) {
            var due = performance.now() + milliseconds;
            var check = function() {
                var rest = due - performance.now();
                if (rest > 0) setTimeout(check, rest);
                else LifeEvents.post(wakeUp);
            };
            setTimeout(check, milliseconds);
        });
    },
};

autoAddDeps(LibraryLifeEvents, '$LifeEvents');
mergeInto(LibraryManager.library, LibraryLifeEvents);
