// The script half of the program's element operations (dom.h), linked into
// the program's own script. Each finds its element by the id the program
// names, and reads the program's texts from their bytes in its memory.
mergeInto(LibraryManager.library, {
    $utf8: 'new TextDecoder()',
    $text: function (pointer, length) {
        return utf8.decode(HEAPU8.subarray(pointer, pointer + length));
    },
    $text__deps: ['$utf8'],
    $byId: function (id, idLength) {
        return document.getElementById(text(id, idLength));
    },
    $byId__deps: ['$text'],

    dom_append: function (parent, parentLength, tag, tagLength, id, idLength, classes, classesLength) {
        const element = document.createElement(text(tag, tagLength));
        element.id = text(id, idLength);
        element.className = text(classes, classesLength);
        byId(parent, parentLength).append(element);
    },
    dom_append__deps: ['$byId'],
    dom_remove: function (id, idLength) {
        byId(id, idLength).remove();
    },
    dom_remove__deps: ['$byId'],
    dom_bring_to_front: function (id, idLength) {
        const element = byId(id, idLength);
        element.parentElement.append(element);
    },
    dom_bring_to_front__deps: ['$byId'],

    dom_place: function (id, idLength, x, y, width, height) {
        Object.assign(byId(id, idLength).style, { left: x + 'px', top: y + 'px', width: width + 'px', height: height + 'px' });
    },
    dom_place__deps: ['$byId'],
    dom_set_style: function (id, idLength, property, propertyLength, value, valueLength) {
        byId(id, idLength).style.setProperty(text(property, propertyLength), text(value, valueLength));
    },
    dom_set_style__deps: ['$byId'],
    dom_set_attribute: function (id, idLength, name, nameLength, value, valueLength) {
        byId(id, idLength).setAttribute(text(name, nameLength), text(value, valueLength));
    },
    dom_set_attribute__deps: ['$byId'],
    dom_set_text: function (id, idLength, content, contentLength) {
        byId(id, idLength).textContent = text(content, contentLength);
    },
    dom_set_text__deps: ['$byId'],
    dom_set_visible: function (id, idLength, visible) {
        byId(id, idLength).hidden = !visible;
    },
    dom_set_visible__deps: ['$byId'],
    dom_focus: function (id, idLength) {
        byId(id, idLength).focus();
    },
    dom_focus__deps: ['$byId'],

    dom_show_picture_of: function (id, idLength, holder, holderLength) {
        const picture = byId(id, idLength).firstElementChild;
        const source = byId(holder, holderLength);
        picture.srcset = source.srcset;
        picture.src = source.src;
        picture.hidden = false;
    },
    dom_show_picture_of__deps: ['$byId'],
    dom_hide_picture: function (id, idLength) {
        byId(id, idLength).firstElementChild.hidden = true;
    },
    dom_hide_picture__deps: ['$byId'],
    dom_append_picture_of: function (window, windowLength) {
        const pictureWindow = byId(window, windowLength);
        const picture = pictureWindow.parentElement.querySelector('img[data-picture-of="' + pictureWindow.id + '"]').cloneNode();
        picture.hidden = false;
        pictureWindow.append(picture);
    },
    dom_append_picture_of__deps: ['$byId'],

    dom_box_of: function (id, idLength, box) {
        const { left, top, width } = byId(id, idLength).getBoundingClientRect();
        HEAPF64.set([left, top, width], box >> 3);
    },
    dom_box_of__deps: ['$byId'],
    dom_viewport: function (size) {
        const page = document.documentElement;
        HEAPF64.set([page.clientWidth, page.clientHeight], size >> 3);
    },
});
