"""The functions the page's program unwinds when it waits. Asyncify instruments only those that
platform/web/AsyncifyOnly.txt names (the program; the fault window and the backend suite have it
whole-program); a function that is on the
stack when the program waits and that Asyncify left alone would break the wait. The web driver
records the stack at every wait of every scenario and holds each function on it to the list."""
import os
import re

LIST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "platform", "web", "AsyncifyOnly.txt")
# The imports at which the program waits.
WAITS = ["life_wait_event", "life_yield", "life_sleep", "life_open_file"]
# Before the program loads: the whole stack each time the program calls one of them.
RECORD_WAITS = """
Error.stackTraceLimit = Infinity;
window.waitStacks = [];
const keep = imports => {
    for (const name of %s) {
        const wait = imports.env[name];
        if (!wait) continue;
        imports.env[name] = function (...args) {
            if (waitStacks.length < 10000) waitStacks.push(new Error().stack);
            return wait.apply(this, args);
        };
    }
};
for (const call of ['instantiate', 'instantiateStreaming']) {
    const original = WebAssembly[call];
    WebAssembly[call] = function (source, imports) { keep(imports); return original.call(this, source, imports); };
}
""" % WAITS
WASM_FRAME = re.compile(r"wasm-function\[(\d+)\]")


def function_names(path):
    """The names of a WebAssembly module's functions by index, from its name section."""
    with open(path, "rb") as module:
        data = module.read()

    def number(at):
        value = shift = 0
        while True:
            byte = data[at]
            at += 1
            value |= (byte & 0x7F) << shift
            shift += 7
            if byte < 0x80:
                return value, at

    names, at = {}, 8
    while at < len(data):
        section, at = data[at], at + 1
        size, at = number(at)
        end = at + size
        if section == 0:
            length, inner = number(at)
            if data[inner:inner + length] == b"name":
                inner += length
                while inner < end:
                    kind, inner = data[inner], inner + 1
                    size, inner = number(inner)
                    if kind == 1:
                        count, entry = number(inner)
                        for _ in range(count):
                            index, entry = number(entry)
                            length, entry = number(entry)
                            names[index] = data[entry:entry + length].decode("utf-8", "replace")
                            entry += length
                    inner += size
        at = end
    return names


def instrumented_patterns(path=LIST):
    """The list's entries as Emscripten reads them ('.' a space, '#' an ampersand, '?' a comma;
    '*' any text), each as a regular expression."""
    with open(path, encoding="utf-8") as entries:
        lines = [line.strip() for line in entries if line.strip()]
    unmangled = [line.replace(".", " ").replace("#", "&").replace("?", ",") for line in lines]
    return [re.compile("^" + ".*".join(map(re.escape, entry.split("*"))) + "$", re.S) for entry in unmangled]


def unwound(stacks, names):
    """The names of the program's functions on the recorded stacks."""
    return {names.get(int(index), "wasm-function[%s]" % index) for stack in stacks for index in WASM_FRAME.findall(stack)}


def left_alone(functions, patterns):
    """The functions that no entry of the list names."""
    return sorted(f for f in functions if not any(p.match(f) for p in patterns))
