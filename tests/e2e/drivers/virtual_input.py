"""A pointer and a keyboard for a headless wlroots compositor, whose seat has neither: a Wayland
client of the virtual pointer and virtual keyboard protocols (zwlr_virtual_pointer_v1,
zwp_virtual_keyboard_v1), speaking the wire protocol itself, as no Debian package offers the
bindings or a tool that places the pointer at a fraction of a pixel (ydotool writes to the
kernel's uinput instead). The keyboard stays for the whole session with one keymap: with a tool
that connects for each key and brings its own keymap (wtype), the program lost the first key of
each connection.

Positions are logical pixels of the output layout, to 1/256 of a pixel, the precision with which
the compositor tells the client where its surface was pressed (wl_fixed).
"""
import array
import ctypes
import ctypes.util
import os
import socket
import struct

DISPLAY = 1  # wl_display is always object 1
BTN_LEFT, BTN_RIGHT, BTN_MIDDLE = 0x110, 0x111, 0x112
BUTTONS = {1: BTN_LEFT, 2: BTN_MIDDLE, 3: BTN_RIGHT}
STEPS = 256  # steps per logical pixel of the absolute motions


# The modifier keys the driver holds and the modifiers they set.
MODIFIER_KEYS = {"Shift_L": "Shift", "Control_L": "Control", "Alt_L": "Mod1", "Super_L": "Mod4"}


def string(text):
    data = text.encode() + b"\0"
    return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)


class VirtualInput:
    def __init__(self, socket_path, width, height):
        """width, height: the output layout's size in logical pixels, which absolute motions span."""
        self.width, self.height = width, height
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.settimeout(10)
        self.socket.connect(socket_path)
        self.buffer = b""
        self.next_id = 2
        self.time = 0
        self.registry = self.new_id()
        self.send(DISPLAY, 1, struct.pack("<I", self.registry))  # get_registry
        globals_ = self.roundtrip()
        pointers = self.bind(globals_, "zwlr_virtual_pointer_manager_v1", 1)
        seat = self.bind(globals_, "wl_seat", 1)
        keyboards = self.bind(globals_, "zwp_virtual_keyboard_manager_v1", 1)
        self.pointer = self.new_id()
        self.send(pointers, 0, struct.pack("<II", 0, self.pointer))  # create_virtual_pointer, default seat
        self.keyboard = self.new_id()
        self.send(keyboards, 0, struct.pack("<II", seat, self.keyboard))  # create_virtual_keyboard
        self.keymap = Keymap()
        text = self.keymap.text.encode() + b"\0"
        fd = os.memfd_create("keymap")
        os.write(fd, text)
        self.send(self.keyboard, 0, struct.pack("<II", 1, len(text)), fds=[fd])  # keymap, xkb v1
        os.close(fd)
        self.roundtrip()

    def bind(self, globals_, interface, version):
        if interface not in globals_:
            raise RuntimeError("the compositor offers no %s" % interface)
        object_id = self.new_id()
        self.send(self.registry, 0, struct.pack("<I", globals_[interface]) + string(interface) +
                  struct.pack("<II", version, object_id))
        return object_id

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def send(self, target, opcode, body=b"", fds=()):
        message = struct.pack("<II", target, (8 + len(body)) << 16 | opcode) + body
        if fds:
            self.socket.sendmsg([message], [(socket.SOL_SOCKET, socket.SCM_RIGHTS, array.array("i", fds))])
        else:
            self.socket.sendall(message)

    def events(self):
        """Reads whole messages as they come: (object, opcode, body)."""
        while True:
            while len(self.buffer) >= 8:
                target, word = struct.unpack_from("<II", self.buffer)
                size = word >> 16
                if len(self.buffer) < size:
                    break
                body, self.buffer = self.buffer[8:size], self.buffer[size:]
                yield target, word & 0xFFFF, body
            data = self.socket.recv(65536)
            if not data:
                raise RuntimeError("the compositor closed the connection")
            self.buffer += data

    def roundtrip(self):
        """Waits until the compositor has handled every request so far; the globals it announced
        meanwhile, by interface name."""
        callback = self.new_id()
        self.send(DISPLAY, 0, struct.pack("<I", callback))  # sync
        found = {}
        for target, opcode, body in self.events():
            if target == DISPLAY and opcode == 0:
                _, code, length = struct.unpack_from("<III", body)
                raise RuntimeError("Wayland protocol error %d: %s" % (code, body[12:12 + length - 1].decode()))
            if target == self.registry and opcode == 0:
                name, length = struct.unpack_from("<II", body)
                found[body[8:8 + length - 1].decode()] = name
            if target == callback:
                return found

    def tick(self):
        self.time += 1
        return self.time

    def move_to(self, x, y):
        """Places the pointer at (x, y) of the layout, in logical pixels, and waits until it is there."""
        steps = (round(x * STEPS), round(y * STEPS), self.width * STEPS, self.height * STEPS)
        self.send(self.pointer, 1, struct.pack("<IIIII", self.tick(), *steps))  # motion_absolute
        self.send(self.pointer, 4)  # frame
        self.roundtrip()

    def button(self, button, pressed):
        self.send(self.pointer, 2, struct.pack("<III", self.tick(), BUTTONS[button], 1 if pressed else 0))
        self.send(self.pointer, 4)
        self.roundtrip()

    def click(self, x, y, button=1):
        self.move_to(x, y)
        self.button(button, True)
        self.button(button, False)

    def key(self, code, pressed):
        self.send(self.keyboard, 1, struct.pack("<III", self.tick(), code - 8, 1 if pressed else 0))

    def modifiers(self, depressed):
        self.send(self.keyboard, 2, struct.pack("<IIII", depressed, 0, 0, 0))

    def press_keys(self, keysyms):
        """Holds the keys of the keysyms (by name: "Control_L", "Left", "a") down in order, then
        lets them go in reverse, and waits until the compositor has passed them on."""
        self.press_codes([self.keymap.code(name) for name in keysyms])

    def press_codes(self, codes):
        # The compositor takes a virtual keyboard's modifiers as it says them, not from its keys.
        held = 0
        for code in codes:
            self.key(code, True)
            if self.keymap.modifier(code):
                held |= self.keymap.modifier(code)
                self.modifiers(held)
        for code in reversed(codes):
            self.key(code, False)
            if self.keymap.modifier(code):
                held &= ~self.keymap.modifier(code)
                self.modifiers(held)
        self.roundtrip()

    def type_text(self, text):
        for character in text:
            self.press_codes(self.keymap.keys_for(character))

    def close(self):
        self.socket.close()


class Keymap:
    """The default XKB keymap (US) from libxkbcommon, and the key codes of its keysyms."""

    def __init__(self):
        xkb = ctypes.CDLL(ctypes.util.find_library("xkbcommon"))
        xkb.xkb_context_new.restype = ctypes.c_void_p
        xkb.xkb_keymap_new_from_names.restype = ctypes.c_void_p
        xkb.xkb_keymap_new_from_names.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_int]
        xkb.xkb_keymap_get_as_string.restype = ctypes.c_void_p
        xkb.xkb_keymap_get_as_string.argtypes = [ctypes.c_void_p, ctypes.c_int]
        xkb.xkb_keymap_key_get_syms_by_level.argtypes = [ctypes.c_void_p, ctypes.c_uint32, ctypes.c_uint32,
                                                         ctypes.c_uint32, ctypes.POINTER(ctypes.POINTER(ctypes.c_uint32))]
        xkb.xkb_keysym_from_name.argtypes = [ctypes.c_char_p, ctypes.c_int]
        xkb.xkb_keysym_from_name.restype = ctypes.c_uint32
        xkb.xkb_utf32_to_keysym.restype = ctypes.c_uint32
        xkb.xkb_utf32_to_keysym.argtypes = [ctypes.c_uint32]
        libc = ctypes.CDLL(ctypes.util.find_library("c"))
        libc.free.argtypes = [ctypes.c_void_p]
        self.xkb = xkb
        context = xkb.xkb_context_new(0)
        self.handle = xkb.xkb_keymap_new_from_names(context, None, 0)
        if not self.handle:
            raise RuntimeError("libxkbcommon made no keymap")
        text = xkb.xkb_keymap_get_as_string(self.handle, 1)
        self.text = ctypes.string_at(text).decode()
        libc.free(text)
        # Each keysym's key and level (0 plain, 1 with Shift), the first found.
        self.keys = {}
        syms = ctypes.POINTER(ctypes.c_uint32)()
        for code in range(8, 256):
            for level in (0, 1):
                for i in range(xkb.xkb_keymap_key_get_syms_by_level(self.handle, code, 0, level, ctypes.byref(syms))):
                    self.keys.setdefault(syms[i], (code, level))
        xkb.xkb_keymap_mod_get_index.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
        xkb.xkb_keymap_mod_get_index.restype = ctypes.c_uint32
        # The modifier mask each modifier key holds.
        self.masks = {}
        for keysym, modifier in MODIFIER_KEYS.items():
            code = self.code(keysym)
            self.masks[code] = 1 << xkb.xkb_keymap_mod_get_index(self.handle, modifier.encode())

    def modifier(self, code):
        return self.masks.get(code, 0)

    def lookup(self, keysym):
        if keysym not in self.keys:
            raise KeyError("no key in the keymap gives keysym 0x%x" % keysym)
        return self.keys[keysym]

    def code(self, name):
        keysym = self.xkb.xkb_keysym_from_name(name.encode(), 0)
        if keysym == 0:
            raise KeyError("no keysym is named %r" % name)
        return self.lookup(keysym)[0]

    def keys_for(self, character):
        code, level = self.lookup(self.xkb.xkb_utf32_to_keysym(ord(character)))
        shift = self.code("Shift_L")
        return [shift, code] if level else [code]
