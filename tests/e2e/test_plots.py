"""The population plot with its repeat ticks, the two phase plots with their axes, and the census."""
from scenario import R_PENTOMINO, dead_world_with
from world import BLACK, GREY, WHITE, birth_colour, next_generation, rgb

PLOT = "PaintBoxPopTime"
# The tick under a point of the population line: the colour of its run of equal populations.
TICK_COLOURS = {2: 0x00FFFF, 3: 0x00FF00, 4: 0xFFFF00, 5: 0xFF00FF}


def plot_pixels(app):
    shot = app.screenshot()
    plot = app.design.place(PLOT)
    return lambda x, y: rgb(shot, plot.left + x, plot.top + y), shot


def test_the_population_plot_draws_the_line_with_repeat_ticks_and_slows_down_after_six_repeats(app):
    # Ten blocks: 40 cells that never change, so the line runs at 400 - 40 / 5 = 392.
    dead_world_with(app, [(10 + 8 * b + dx, 50 + dy) for b in range(10) for dx, dy in ((0, 0), (1, 0), (0, 1), (1, 1))])
    app.click("ButtonRun")
    slowed = str(app.design.control("TrackBar1")["max"] // 2)
    app.wait_for_text("TrackBar1", lambda t: t == slowed)
    app.wait_for_text("EditIterations", lambda t: int(t) >= 8)
    app.click("ButtonStop")
    iterations = app.settled_iterations()
    size = app.design.place(PLOT).height
    assert 8 <= iterations < size, "the line wrapped"
    app.still_world()
    pixel, shot = plot_pixels(app)
    line = size - 40 // 5
    assert [x for x in range(2, iterations) if pixel(x, line) != BLACK] == [], "gaps in the line"
    assert pixel(1, line + 4) == GREY, "a tick after the first iteration"
    wrong = [(x, y) for x in range(2, iterations + 1) for y in range(line + 1, size)
             if pixel(x, y) != TICK_COLOURS.get(x, WHITE)]
    assert wrong[:5] == []
    assert pixel(iterations + 1, line + 4) == GREY, "something right of the last point"
    # The legend's captions in their colours.
    for label, colour in (("Label5", 0x00FFFF), ("Label8", 0xFF00FF)):
        place = app.design.place(label)
        assert any(close_to(rgb(shot, x, y), colour) for x in range(place.left, place.right)
                   for y in range(place.top, place.bottom)), label
    assert app.read("EditPopulation") == "40"


def close_to(pixel, colour):
    # Captions are drawn with smoothed edges on some targets, so their colour is looked for loosely.
    return all(abs((pixel >> s & 0xFF) - (colour >> s & 0xFF)) < 60 for s in (0, 8, 16))


def phase_plot(app, item, place):
    """Runs the dead world in the chosen phase plot, which draws its axes; the plot's pixels then.
    Then resets to Dead (which clears the plot), clicks in an R-pentomino, steps it and checks every
    point the steps plotted. place(p) is the point for the populations p, newest first."""
    app.click("RadioGroupShow", item=item)
    dead_world_with(app, [])
    app.click("ButtonRun")
    app.wait_for_text("EditIterations", lambda t: int(t) >= 5)
    app.click("ButtonStop")
    app.settled_iterations()
    axes, _ = plot_pixels(app)

    dead_world_with(app, R_PENTOMINO)
    history, cells, expected = [0] * 6, set(R_PENTOMINO), {}
    for step in range(1, 13):
        app.click("ButtonStep")
        app.wait_for_text("EditIterations", lambda t: t == str(step))
        cells = next_generation(cells)
        history = [len(cells)] + history[:-1]
        expected[place(history)] = birth_colour(step, app.design)
    pixel, _ = plot_pixels(app)
    assert [(x, y, pixel(x, y), c) for (x, y), c in expected.items() if pixel(x, y) != c] == []
    assert app.read("EditPopulation") == str(len(cells))
    return axes


def test_the_new_pop_plot_shows_each_population_against_the_one_before(app):
    axes = phase_plot(app, 1, lambda p: (p[1] // 5, 400 - p[0] // 5))
    assert [i for i in range(100, 300) if axes(0, i) != BLACK or axes(i, 399) != BLACK] == []


def test_the_new_dpop_plot_shows_each_change_against_the_one_before(app):
    axes = phase_plot(app, 2, lambda p: (200 + (p[2] - p[1]), 400 - (200 + (p[1] - p[0]))))
    # The axes' captions cover their ends.
    span = list(range(50, 150)) + list(range(250, 350))
    assert [i for i in span if axes(i, 200) != BLACK or axes(200, i) != BLACK] == []


CENSUS_WORLD = [
    (10, 10), (11, 10), (10, 11), (11, 11),                      # block
    (30, 30), (30, 31), (30, 32),                                # vertical blinker
    (62, 61), (63, 61), (61, 62), (63, 62), (62, 63),            # boat, pointing north-east
    (72, 21), (73, 21), (71, 22), (74, 22), (72, 23), (73, 23),  # beehive lying down
    (98, 98), (99, 98), (98, 99), (99, 99), (98, 0),             # a block touched across the edge
]
CENSUS = {"EditBlockCount": "1", "EditVBarCount": "1", "EditNEShortfishCount": "1", "EditHHotDogCount": "1"}


def test_the_census_counts_the_creatures_of_a_world_drawn_by_clicks(app):
    dead_world_with(app, CENSUS_WORLD)
    app.click("ButtonCountCreatures")
    counts = [name for name in app.design.edits() if name.endswith("Count")]
    expected = {name: CENSUS.get(name, "0") for name in counts}
    app.wait_for_text("EditBlockCount", lambda t: t == "1")
    assert {name: app.read(name) for name in counts} == expected
