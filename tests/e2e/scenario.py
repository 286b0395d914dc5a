"""Steps several scenarios share, over any driver."""
from world import BLACK, WHITE, birth_colour, next_generation

R_PENTOMINO = [(50, 50), (51, 50), (49, 51), (50, 51), (50, 52)]


def dead_world_with(app, cells):
    """Resets to Dead and clicks the cells in; the world view then."""
    app.dead_world()
    app.wait_for_text("EditIterations", lambda t: t == "0")
    for x, y in cells:
        app.click_cell(x, y)
    return app.world(lambda w: w.population() == len(cells), message="the %d clicked cells" % len(cells))


def run_for_a_while_and_stop(app, iterations=30):
    """Runs, stops after at least the given iterations; the count and the still world then."""
    app.click("ButtonRun")
    app.wait_for_text("EditIterations", lambda t: t.isdigit() and int(t) >= iterations)
    app.click("ButtonStop")
    count = app.settled_iterations()
    return count, app.still_world()


def step_follows_the_rule(app, before, iterations):
    """Steps once from the still world `before` after `iterations`, and checks every cell against
    the rule and the birth colour; the world after."""
    app.click("ButtonStep")
    app.wait_for_text("EditIterations", lambda t: t == str(iterations + 1))
    after = app.still_world()
    assert after.complete
    wrong = cells_against_the_rule(before, after, iterations, app.design)
    assert wrong[:5] == [], "%d cells differ from the rule" % len(wrong)
    return after


def cells_against_the_rule(before, after, iterations, design):
    """The cells of `after` that are not one generation on from `before`, the iteration after
    `iterations`: (x, y, shown colour, expected colour), where survivors keep their colour and the
    newborn take the birth colour."""
    born = birth_colour(iterations, design)
    expected_cells = next_generation(before.cells())
    wrong = []
    for x in range(100):
        for y in range(100):
            alive = (x, y) in expected_cells
            expected = BLACK if not alive else (before.colour(x, y) if before.alive(x, y) else born)
            if after.colour(x, y) != expected:
                wrong.append((x, y, "%06x" % after.colour(x, y), "%06x" % expected))
    return wrong


def only_black_and_white(world):
    return all(world.colour(x, y) in (BLACK, WHITE) for x in range(100) for y in range(100))
