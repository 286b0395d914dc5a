// The web backend's group boxes and radio groups, linked into the program as an Emscripten
// library: a fieldset with its caption on the etched line, and the radio items stacked inside.

var LibraryLifeGroups = {
    $LifeGroups__deps: ['$LifeElements', '$LifeEvents'],
    $LifeGroups: {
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
        LifeGroups.arrangeItems(group);
    },

    life_radio_index: function(handle, index) {
        LifeEvents.objects[handle].items.forEach(function(item, i) { item.input.checked = i === index; });
    },
};

autoAddDeps(LibraryLifeGroups, '$LifeGroups');
mergeInto(LibraryManager.library, LibraryLifeGroups);
