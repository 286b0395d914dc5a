"""What the world view shows, read back from a screenshot, and the Life rule the scenarios hold
it to. One reader, one rule and one colour ramp for every target."""
import math

SIZE = 100
BLACK, WHITE, GREY = 0x000000, 0xFFFFFF, 0x808080


def rgb(image, x, y):
    r, g, b = image.getpixel((x, y))[:3]
    return r << 16 | g << 8 | b


class ShownWorld:
    """One colour per cell of the 100 x 100 torus. Cell (x, y) is the 4 x 4 design-pixel square at
    (4x, 4y) of the world view; at a scale it covers the device pixels inside that square. A cell
    is alive when its colour is anything but black."""

    def __init__(self, image, design, scale=1.0):
        world = design.world
        cell = design.CELL
        self.colours = [[GREY] * SIZE for _ in range(SIZE)]
        self.complete = image.width >= math.floor(world.right * scale) and image.height >= math.floor(world.bottom * scale)
        if not self.complete:
            return
        pixels = image.load()
        for x in range(SIZE):
            left, right = (world.left + cell * x) * scale, (world.left + cell * x + cell) * scale
            columns = range(math.ceil(left), math.ceil(right))
            for y in range(SIZE):
                top, bottom = (world.top + cell * y) * scale, (world.top + cell * y + cell) * scale
                rows = range(math.ceil(top), math.ceil(bottom))
                colour = pixels[columns[0], rows[0]]
                self.colours[x][y] = colour[0] << 16 | colour[1] << 8 | colour[2]
                if self.colours[x][y] == GREY or any(pixels[c, r] != colour for c in columns for r in rows):
                    self.complete = False

    def colour(self, x, y):
        return self.colours[x % SIZE][y % SIZE]

    def alive(self, x, y):
        return self.colour(x, y) != BLACK

    def cells(self):
        """The live cells as a set of (x, y)."""
        return {(x, y) for x in range(SIZE) for y in range(SIZE) if self.colours[x][y] != BLACK}

    def population(self):
        return len(self.cells())

    def all_grey(self):
        return all(c == GREY for column in self.colours for c in column)


def next_generation(cells):
    """The Life rule on the torus: born with 3 live neighbours, surviving with 2 or 3."""
    counts = {}
    for (x, y) in cells:
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                if dx or dy:
                    key = ((x + dx) % SIZE, (y + dy) % SIZE)
                    counts[key] = counts.get(key, 0) + 1
    return {cell for cell, n in counts.items() if n == 3 or (n == 2 and cell in cells)}


def generation_colour(value, colour_range):
    """The ramp black, blue, cyan, green, yellow, red, magenta, white, as 0xRRGGBB."""
    v = value * 1792 // colour_range
    red = green = blue = 255
    if v < 256:
        red, green, blue = 0, 0, v
    elif v < 512:
        red, green = 0, v - 256
    elif v < 768:
        red, blue = 0, 255 - (v - 512)
    elif v < 1024:
        red, blue = v - 768, 0
    elif v < 1280:
        green, blue = 255 - (v - 1024), 0
    elif v < 1536:
        green, blue = 0, v - 1280
    else:
        green = v - 1536
    return (red & 0xFF) << 16 | (green & 0xFF) << 8 | (blue & 0xFF)


def birth_colour(iterations, design):
    """The colour of the cells born in the iteration after the given count since the last reset."""
    return generation_colour(iterations + design.birth_colour_offset, design.birth_colour_range)


# The keyboard cursor's frame: one-pixel rings around its cell, from the outside in.
FRAME_RINGS = (WHITE, 0xFF0000, BLACK)


def frame_shown(image, design, scale, x, y):
    """Whether the keyboard cursor's frame is drawn around cell (x, y), wherever it lies within the
    world view."""
    world = design.world
    cell = design.CELL
    border = len(FRAME_RINGS)
    left, top = world.left + cell * x - border, world.top + cell * y - border
    span = cell + 2 * border
    for j in range(span):
        for i in range(span):
            edge = min(i, j, span - 1 - i, span - 1 - j)
            px, py = left + i, top + j
            if edge >= border or not (world.left <= px < world.right and world.top <= py < world.bottom):
                continue
            want = FRAME_RINGS[edge]
            devices = [(c, r) for c in range(math.ceil(px * scale), math.ceil((px + 1) * scale))
                       for r in range(math.ceil(py * scale), math.ceil((py + 1) * scale))]
            if any(rgb(image, c, r) != want for c, r in devices):
                return False
    return True


def cell_colour(image, design, scale, x, y):
    """The colour of the middle device pixel of cell (x, y), which the cursor's frame never covers."""
    world = design.world
    cell = design.CELL
    return rgb(image, math.floor((world.left + cell * x + cell / 2) * scale),
               math.floor((world.top + cell * y + cell / 2) * scale))
