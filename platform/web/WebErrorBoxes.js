// The web backend's error boxes, linked into the program as an Emscripten library: each is a copy
// of the dialog whose markup the page holds, shown modal.

var LibraryLifeErrorBoxes = {
    $LifeErrorBoxes__deps: ['$LifeElements', '$LifeEvents'],
    $LifeErrorBoxes: {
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

    life_error_show: function(handle, title, message) {
        var dialog = LifeEvents.objects[handle].node;
        dialog.querySelector('.title').textContent = UTF8ToString(title);
        dialog.querySelector('.message').textContent = UTF8ToString(message);
        dialog.setAttribute('aria-label', UTF8ToString(title));
        dialog.showModal();
    },
};

autoAddDeps(LibraryLifeErrorBoxes, '$LifeErrorBoxes');
mergeInto(LibraryManager.library, LibraryLifeErrorBoxes);
