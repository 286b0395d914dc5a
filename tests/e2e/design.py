"""The main window's design as the build exports it (design-export): every place and name the
scenarios use comes from here, so no test types a coordinate or a caption."""
import json
from dataclasses import dataclass


@dataclass(frozen=True)
class Rect:
    left: int
    top: int
    width: int
    height: int

    @property
    def right(self):
        return self.left + self.width

    @property
    def bottom(self):
        return self.top + self.height

    def centre(self):
        return (self.left + self.width / 2, self.top + self.height / 2)


class Design:
    WORLD = "PaintBoxWorld"
    CELL = 4

    def __init__(self, data):
        self.data = data
        self.controls = {c["name"]: c for c in data["controls"]}
        self.client_width = data["client_width"]
        self.client_height = data["client_height"]
        self.title = data["caption"]
        self.birth_colour_offset = data["birth_colour_offset"]
        self.birth_colour_range = data["birth_colour_range"]

    @classmethod
    def load(cls, path):
        with open(path, encoding="utf-8") as f:
            return cls(json.load(f))

    def control(self, name):
        try:
            return self.controls[name]
        except KeyError:
            raise KeyError("the window design has no control %s" % name) from None

    def place(self, name):
        c = self.control(name)
        return Rect(c["left"], c["top"], c["width"], c["height"])

    def centre(self, name):
        return self.place(name).centre()

    @property
    def world(self):
        return self.place(self.WORLD)

    def cell_centre(self, x, y):
        world = self.world
        return (world.left + self.CELL * (x % 100) + self.CELL / 2, world.top + self.CELL * (y % 100) + self.CELL / 2)

    def radio_item_centre(self, name, index):
        """Where a radio group's item is clicked: its rows share the space below the caption evenly,
        as every backend lays them out, and a click on the row's text chooses it."""
        group = self.place(name)
        rows = len(self.control(name)["items"])
        caption = 13  # the design font's line
        row_height = (group.height - caption - 2) // rows
        top = group.top + caption + 1 + ((group.height - caption - 2) % rows) // 2
        return (group.left + 24, top + index * row_height + row_height / 2)

    def accessible_name(self, name):
        return self.control(name)["accessible_name"]

    def names_of_kind(self, kind):
        return [c["name"] for c in self.data["controls"] if c["kind"] == kind]

    def edits(self):
        return self.names_of_kind("edit")

    def tab_chain(self):
        """The controls the Tab key visits from the window's first stop, in order: each container's
        controls by their tab order, within the containers' own order; the world view last."""
        focusable = ("button", "edit", "radiogroup", "trackbar")

        def visit(parent):
            children = sorted((c for c in self.data["controls"] if c["parent"] == parent and c["tab_order"] >= 0),
                              key=lambda c: c["tab_order"])
            for c in children:
                if c["kind"] in focusable:
                    yield c["name"]
                elif c["kind"] == "groupbox":
                    yield from visit(c["name"])
        return list(visit(self.data["controls"][0]["parent"])) + [self.WORLD]

    def name_by_caption(self, caption):
        """A control's design name from what a user sees on it, e.g. "Run"."""
        for c in self.data["controls"]:
            if c["caption"].strip() == caption:
                return c["name"]
        raise KeyError("no control shows %r" % caption)
