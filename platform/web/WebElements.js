// The web backend's page elements, linked into the program as an Emscripten library: it makes the
// elements of every kind, lays them out and reports what the user does to buttons and edit boxes
// as events. Forms, groups, track bars and error boxes have their Web*.js files of their own.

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
    },

    life_element_create: function(kind, parent) {
        if (kind === LifeElements.Form) return LifeForms.makeForm();
        if (kind === LifeElements.Timer) return LifeEvents.add({kind: kind, timeout: null});
        if (kind === LifeElements.ErrorBox) return LifeErrorBoxes.makeErrorBox();
        if (kind === LifeElements.Graphic) {
            var graphic = document.createElement('div');
            graphic.className = 'graphic';
            LifeElements.container(parent).appendChild(graphic);
            return LifeEvents.add({kind: kind, node: graphic, width: 0, height: 0});
        }
        var object;
        if (kind === LifeElements.GroupBox || kind === LifeElements.RadioGroup) {
            object = LifeGroups.makeGroup(kind, parent);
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
            LifeTrackBars.listen(object.node, handle);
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
        if (object.kind === LifeElements.RadioGroup) LifeGroups.arrangeItems(object);
        if (object.kind === LifeElements.TrackBar) LifeTrackBars.arrangeTicks(object);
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
            if (object.kind === LifeElements.RadioGroup) LifeGroups.arrangeItems(object);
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
        if (object.kind === LifeElements.RadioGroup) LifeGroups.arrangeItems(object);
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

    // Puts the element next in its form's tab order. Every stop has tab index 0, so the document's
    // order is the tab order: the element, and each group it is in, go after what came before.
    life_element_tab: function(handle) {
        var object = LifeEvents.objects[handle];
        if (object.kind === LifeElements.RadioGroup) {
            object.items.forEach(function(item) { item.input.tabIndex = 0; });
        } else {
            object.node.tabIndex = 0;
        }
        var path = [];
        for (var node = object.node; node.parentNode && !node.classList.contains('form'); node = node.parentNode)
            path.unshift(node);
        path.forEach(function(node) {
            if (node.parentNode.lastElementChild !== node) node.parentNode.appendChild(node);
        });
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
};

autoAddDeps(LibraryLifeElements, '$LifeElements');
// The elements of each kind keep their own files; these functions reach them.
['life_element_create', 'life_element_bounds', 'life_element_caption', 'life_element_font'].forEach(function(name) {
    LibraryLifeElements[name + '__deps'].push('$LifeForms', '$LifeGroups', '$LifeTrackBars', '$LifeErrorBoxes');
});
mergeInto(LibraryManager.library, LibraryLifeElements);
