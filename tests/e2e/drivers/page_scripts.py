"""What the web driver sends into the page: its key names and buttons, and the scripts it runs
there to find where and how the page shows the window."""
from selenium.webdriver.common.keys import Keys

# xdotool's key names as WebDriver's.
KEYS = {
    "left": Keys.ARROW_LEFT, "right": Keys.ARROW_RIGHT, "up": Keys.ARROW_UP, "down": Keys.ARROW_DOWN,
    "prior": Keys.PAGE_UP, "page_up": Keys.PAGE_UP, "next": Keys.PAGE_DOWN, "page_down": Keys.PAGE_DOWN,
    "home": Keys.HOME, "end": Keys.END, "return": Keys.ENTER, "escape": Keys.ESCAPE, "tab": Keys.TAB,
    "backspace": Keys.BACKSPACE, "delete": Keys.DELETE, "space": Keys.SPACE,
    "ctrl": Keys.CONTROL, "control": Keys.CONTROL, "shift": Keys.SHIFT, "alt": Keys.ALT,
}
# The DevTools protocol's buttons by xdotool's numbers, with their bits in MouseEvent.buttons.
BUTTONS = {1: ("left", 1), 2: ("middle", 4), 3: ("right", 2)}
# The smallest page: room for the error box, which the page centres, around a small window.
MIN_WIDTH, MIN_HEIGHT = 640, 480

# How many keys the page has taken so far: the releases of keys other than the modifiers, counted
# from the first call on, before any handler of the page can stop them.
KEYS_TAKEN = """
    if (window.lifeKeysTaken === undefined) {
        window.lifeKeysTaken = 0;
        window.addEventListener('keyup', function(event) {
            if (!['Control', 'Shift', 'Alt', 'Meta'].includes(event.key)) window.lifeKeysTaken++;
        }, true);
    }
    return window.lifeKeysTaken;"""
# The browser window's place on the screen and the height of its bars above the page.
WINDOW_ORIGIN = "return [window.screenX, window.screenY, window.outerHeight - window.innerHeight];"
SHOWN = """
    const canvas = document.querySelector('canvas');
    return canvas !== null && !canvas.closest('[hidden]') && canvas.width > 0 &&
        canvas.getContext('2d').getImageData(0, 0, 1, 1).data[3] === 255;"""
PAGE_SIZE = """
    const page = document.documentElement;
    return [page.scrollWidth, page.scrollHeight, page.clientWidth, page.clientHeight];"""
# The stage (the window and the key line) at scale 1; the page fits it to the viewport again at once.
NATURAL_SIZE = """
    const stage = document.querySelector('.stage');
    stage.style.transform = 'none';
    const r = stage.getBoundingClientRect();
    window.dispatchEvent(new Event('resize'));
    return [Math.ceil(r.width), Math.ceil(r.height)];"""
# Where the page shows the window: the canvas's place in CSS pixels, its size in device pixels, and
# the device pixel ratio.
GEOMETRY = """
    const canvas = document.querySelector('canvas'), r = canvas.getBoundingClientRect();
    return [r.left, r.top, canvas.width, canvas.height, window.devicePixelRatio];"""
FOCUSED = """
    const node = document.activeElement;
    if (node === null || node === document.body) return null;
    if (node.type === 'radio') return node.parentNode.textContent;
    return node.getAttribute('aria-label') || node.textContent;"""

# The browser's pinch zoom: its scale, and the page's CSS point at the screen's top left, read in
# the browser's next frame, after whatever it was doing has been handled.
VISUAL_VIEWPORT = """
    return new Promise(done => requestAnimationFrame(() => {
        const zoom = window.visualViewport;
        done([zoom.scale, zoom.offsetLeft, zoom.offsetTop]);
    }));"""
