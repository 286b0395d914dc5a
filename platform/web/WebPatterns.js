// The web backend's ways for patterns into the page and out of it, linked into the program as an
// Emscripten library: the paste and copy events with the Clipboard API, the keys the page takes
// from the browser, a file input, downloads, files dropped on the page and the pattern in the
// page's link. Files pass through the program's in-memory file system, where the program reads
// and writes them with the standard library as it does on the desktop.

var LibraryLifePatterns = {
    $LifePatterns__deps: ['$LifeEvents', '$FS'],
    $LifePatterns: {
        // The program's limit for pattern text, in bytes, as the program gives it at start-up; until
        // then text passes whole, and the program's own check still refuses what is too long.
        // Emscripten copies this object as JSON, which would turn Infinity into null (a limit of 0).
        maxBytes: Number.MAX_SAFE_INTEGER,
        // Where files that come into the page are put, and saved files wait for their download.
        folder: '/patterns',
        // The name the link's pattern goes by in messages.
        linkName: 'The link',
        // Ctrl+C or Ctrl+V, from its key press until the browser's next task; null otherwise.
        keyed: null,
        // The commands, as WebEvent.h numbers them.
        Copy: 1, Paste: 2, Open: 3, Save: 4, CopyLink: 5,
        // How long a confirmation stays in the line under the window, in milliseconds.
        noteTime: 4000,
        noteTimer: null,

        // The key that gives commands with a letter: Cmd on a Mac, Ctrl elsewhere, without Alt.
        commandKey: function(event) {
            var mac = /^(Mac|iPhone|iPad)/.test(navigator.platform);
            return !event.altKey && (mac ? event.metaKey && !event.ctrlKey : event.ctrlKey && !event.metaKey);
        },

        // An edit box keeps its own copy and paste, and an open dialog takes the page's input.
        keptByElement: function(node) {
            if (!(node instanceof Element)) return false;
            if (node.closest('dialog')) return true;
            return node.isContentEditable || node.tagName === 'TEXTAREA' ||
                   (node.tagName === 'INPUT' && node.type === 'text');
        },
        // Text over the limit goes on cut just past it, still over the limit in UTF-8 bytes, which
        // the program refuses as it receives it; the rest never reaches the program's memory.
        bounded: function(text) {
            return text.length > LifePatterns.maxBytes ? text.slice(0, LifePatterns.maxBytes + 1) : text;
        },
        pathOf: function(name) {
            try {
                FS.mkdir(LifePatterns.folder);
            } catch (exists) {
            }
            return LifePatterns.folder + '/' + name;
        },
        // Puts a File into the file system under its name, then calls done with its path. Its size
        // is checked first: a file over the limit is not read, and an empty stand-in of its name
        // just over the limit takes its place, which the program refuses for its size before
        // reading it, as it refuses any such file.
        storeFile: function(file, done) {
            var path = LifePatterns.pathOf(file.name);
            try {
                FS.unlink(path);
            } catch (absent) {
            }
            if (file.size > LifePatterns.maxBytes) {
                FS.writeFile(path, '');
                FS.truncate(path, LifePatterns.maxBytes + 1);
                done(path);
                return;
            }
            // A file that cannot be read is left out, and the program says it cannot read it.
            file.arrayBuffer().then(function(buffer) {
                return LifePatterns.uncompressed(new Uint8Array(buffer));
            }).then(function(bytes) {
                if (bytes === null) {
                    FS.writeFile(path, '');
                    FS.truncate(path, LifePatterns.maxBytes + 1);
                } else {
                    FS.writeFile(path, bytes);
                }
            }, function() {}).then(function() { done(path); });
        },
        // gzip data, whatever the file's name, uncompressed by the browser: a promise of the bytes,
        // or of null once they pass the limit, where the uncompressing stops, so a small file never
        // grows without bound. Data the browser cannot uncompress stays as it is, and the program
        // says so.
        uncompressed: function(bytes) {
            if (bytes.length < 2 || bytes[0] !== 0x1f || bytes[1] !== 0x8b || typeof DecompressionStream !== 'function')
                return Promise.resolve(bytes);
            var reader = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip')).getReader();
            var chunks = [];
            var total = 0;
            var next = function() {
                return reader.read().then(function(part) {
                    if (part.done) {
                        var whole = new Uint8Array(total);
                        var at = 0;
                        chunks.forEach(function(chunk) {
                            whole.set(chunk, at);
                            at += chunk.length;
                        });
                        return whole;
                    }
                    total += part.value.length;
                    if (total > LifePatterns.maxBytes) {
                        reader.cancel();
                        return null;
                    }
                    chunks.push(part.value);
                    return next();
                });
            };
            return next().catch(function() { return bytes; });
        },
        // Says briefly in the line under the window, and to screen readers, that something was done.
        confirm: function(text) {
            var note = document.querySelector('.keys .note');
            if (note === null) return;
            clearTimeout(LifePatterns.noteTimer);
            // Emptied first, so that the same text again is news to a screen reader.
            note.textContent = '';
            LifeEvents.post(function() { note.textContent = text; });
            LifePatterns.noteTimer = setTimeout(function() { note.textContent = ''; }, LifePatterns.noteTime);
        },
        // Puts the link's pattern in the file system; its path, or null for a link without one.
        storeLinkPattern: function() {
            var hash = location.hash;
            if (!hash.startsWith('#rle=')) return null;
            var text = hash.slice('#rle='.length);
            try {
                text = decodeURIComponent(text);
            } catch (malformed) {
                // Left as it is: the program's reader names what is wrong with it.
            }
            var path = LifePatterns.pathOf(LifePatterns.linkName);
            FS.writeFile(path, text);
            return path;
        },
        listen: function(handle) {
            var form = LifeEvents.objects[handle];
            var command = function(which, text) {
                var event = {target: handle, kind: LifeEvents.Command, value: which};
                if (text !== undefined) event.text = text;
                LifeEvents.push(event);
            };
            // The line's buttons give the commands without a keyboard. A paste by button reads the
            // clipboard through the Clipboard API, which asks the user the first time; refused, it
            // is a clipboard without text.
            var buttons = {open: LifePatterns.Open, save: LifePatterns.Save, 'copy-link': LifePatterns.CopyLink};
            document.querySelectorAll('.keys button[data-command]').forEach(function(button) {
                var which = button.dataset.command;
                button.addEventListener('click', function() {
                    if (form.node.hidden) return;
                    if (which !== 'paste') {
                        command(buttons[which]);
                        return;
                    }
                    navigator.clipboard.readText().then(function(text) {
                        command(LifePatterns.Paste, LifePatterns.bounded(text));
                    }, function() { command(LifePatterns.Paste, null); });
                });
            });
            // A new pattern in the address bar loads as the same link opened afresh does.
            window.addEventListener('hashchange', function() {
                if (form.node.hidden) return;
                var path = LifePatterns.storeLinkPattern();
                if (path !== null) LifeEvents.push({target: handle, kind: LifeEvents.Drop, text: path});
            });
            // Ctrl+O, Ctrl+S and Ctrl+Shift+C (Cmd on a Mac) are the program's, not the browser's,
            // wherever the focus is.
            document.addEventListener('keydown', function(event) {
                if (form.node.hidden || !LifePatterns.commandKey(event)) return;
                if (event.target instanceof Element && event.target.closest('dialog')) return;
                var key = event.key.toUpperCase();
                if (!event.shiftKey && (key === 'C' || key === 'V')) {
                    // The copy or paste event the browser makes of the key comes before the next task.
                    LifePatterns.keyed = key;
                    LifeEvents.post(function() { LifePatterns.keyed = null; });
                    return;
                }
                if (event.shiftKey ? key !== 'C' : key !== 'O' && key !== 'S') return;
                event.preventDefault();
                // A key held down acts once.
                if (event.repeat) return;
                if (event.shiftKey) command(LifePatterns.CopyLink);
                else command(key === 'O' ? LifePatterns.Open : LifePatterns.Save);
            });
            // Ctrl+V and Ctrl+C reach the page as the paste and copy events they make. Other pastes
            // stay the browser's: a middle click pastes X's selection, not the clipboard.
            document.addEventListener('paste', function(event) {
                if (form.node.hidden || LifePatterns.keyed !== 'V' || LifePatterns.keptByElement(event.target)) return;
                event.preventDefault();
                var data = event.clipboardData;
                var text = data !== null && data.types.indexOf('text/plain') >= 0 ? data.getData('text/plain') : null;
                command(LifePatterns.Paste, text === null ? null : LifePatterns.bounded(text));
            });
            document.addEventListener('copy', function(event) {
                if (form.node.hidden || LifePatterns.keyed !== 'C' || LifePatterns.keptByElement(event.target)) return;
                // Text the user selected on the page is copied as usual.
                if (!document.getSelection().isCollapsed) return;
                event.preventDefault();
                command(LifePatterns.Copy);
            });
            var carriesFiles = function(event) {
                return event.dataTransfer !== null && Array.prototype.indexOf.call(event.dataTransfer.types, 'Files') >= 0;
            };
            document.addEventListener('dragover', function(event) {
                if (form.node.hidden || !carriesFiles(event)) return;
                event.preventDefault();
                event.dataTransfer.dropEffect = 'copy';
            });
            // The program loads the first file dropped, so only that one is read.
            document.addEventListener('drop', function(event) {
                if (form.node.hidden || !carriesFiles(event)) return;
                event.preventDefault();
                var file = event.dataTransfer.files[0];
                if (file === undefined) return;
                LifePatterns.storeFile(file, function(path) {
                    LifeEvents.push({target: handle, kind: LifeEvents.Drop, text: path});
                });
            });
        },
    },

    life_form_patterns: function(handle) {
        LifePatterns.listen(handle);
    },

    life_pattern_limit: function(bytes) {
        LifePatterns.maxBytes = bytes;
    },

    // The page's link with the pattern it carries after "#rle=", URL-encoded, put in the file
    // system; true, with its path held, when there is one.
    life_link_pattern: function() {
        var path = LifePatterns.storeLinkPattern();
        if (path === null) return 0;
        LifeEvents.held = path;
        return 1;
    },

    // The text on the clipboard through the Clipboard API; as a link to the page with the text in
    // its fragment when asLink.
    life_clipboard_write: function(text, asLink) {
        var value = UTF8ToString(text);
        if (asLink) value = location.href.split('#')[0] + '#rle=' + encodeURIComponent(value);
        navigator.clipboard.writeText(value).then(function() {
            LifePatterns.confirm(asLink ? 'Link copied.' : 'World copied as RLE.');
        }, function(error) {
            console.warn('The clipboard was not written: ' + error);
            LifePatterns.confirm('Nothing copied: the browser kept the clipboard.');
        });
    },

    // A file input for the user to choose a file; true, with the file's path held, once its text is
    // in the file system, and false when the user cancels. The program waits for the answer.
    life_open_file: function() {
        return Asyncify.handleSleep(function(wakeUp) {
            // Without the user's key press still active the browser would show no chooser, and
            // send no answer either.
            if (!navigator.userActivation.isActive) {
                LifeEvents.held = null;
                LifeEvents.post(function() { wakeUp(0); });
                return;
            }
            var input = document.createElement('input');
            input.type = 'file';
            input.accept = '.rle,.cells,.lif,.life,.gz,text/plain';
            input.hidden = true;
            document.body.appendChild(input);
            var done = function(path) {
                input.remove();
                LifeEvents.held = path;
                wakeUp(path === null ? 0 : 1);
            };
            input.addEventListener('cancel', function() { done(null); });
            input.addEventListener('change', function() {
                if (input.files.length === 0) done(null);
                else LifePatterns.storeFile(input.files[0], done);
            });
            input.click();
        });
    },

    // Asks for the name to save under, proposing suggested; true, with the path to write held,
    // unless the user cancels.
    life_save_name: function(suggested) {
        var name = prompt('Save the world as', UTF8ToString(suggested));
        if (name === null) return 0;
        name = name.split(/[\\/]/).pop().trim();
        if (name === '') return 0;
        LifeEvents.held = LifePatterns.pathOf(name);
        return 1;
    },

    // The file written at path goes to the user as a download under its name, and leaves the file system.
    life_file_saved: function(path) {
        var where = UTF8ToString(path);
        var link = document.createElement('a');
        link.download = where.split('/').pop();
        link.href = URL.createObjectURL(new Blob([FS.readFile(where)], {type: 'text/plain'}));
        FS.unlink(where);
        link.click();
        // The download has taken the data by the next turn of the event loop.
        LifeEvents.post(function() { URL.revokeObjectURL(link.href); });
    },
};

autoAddDeps(LibraryLifePatterns, '$LifePatterns');
mergeInto(LibraryManager.library, LibraryLifePatterns);
