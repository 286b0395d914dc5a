"""Takes the picture of a target's window that the docs show: the program as it starts, after
its start-up timer's random world, as a PNG of the client area. With --keyboard, the world view
instead has the keyboard focus, its cursor moved to (12, 40) by Tab and the arrow keys.

    screenshot.py --target=win32 --design=DESIGN --program=PROGRAM [--driver-option ...] --out FILE

With --viewport WIDTH,HEIGHT,RATIO (the page only) the picture is the whole viewport of a screen of
that size in CSS pixels and that device pixel ratio, as a phone or a large screen shows the page.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from standalone import driver_for, target_parser  # noqa: E402


def main():
    parser = target_parser(__doc__.split("\n\n")[0])
    parser.add_argument("--out", required=True, help="the PNG to write")
    parser.add_argument("--scale", type=float, default=1.0, help="the scale factor, where the target has one")
    parser.add_argument("--keyboard", action="store_true", help="the world view focused, with its cursor")
    parser.add_argument("--world-only", action="store_true", help="only the world view, not the whole client area")
    parser.add_argument("--viewport", help="WIDTH,HEIGHT,RATIO of a screen to show the page on (web)")
    args = parser.parse_args()
    app = driver_for(args)
    try:
        if args.viewport:
            width, height, ratio = args.viewport.split(",")
            # A screen narrower than a laptop's is taken to be a touch screen.
            app.start(scale=float(ratio), device=(int(width), int(height), int(width) < 1024))
            app.world(lambda w: w.population() > 0, timeout=20, message="the start-up timer's random world")
            app.still_world()
            app.page_screenshot().save(args.out)
            return
        app.start_with_first_world(scale=args.scale)
        app.still_world()
        if args.keyboard:
            app.click("ButtonRePaint")
            app.keys("Tab", "ctrl+Right", "Right", "Right", *["ctrl+Down"] * 4)
            app.still_world()
        shot = app.screenshot()
        if args.world_only:
            world = app.design.world
            shot = shot.crop(tuple(round(v * app.scale) for v in (world.left, world.top, world.right, world.bottom)))
        shot.save(args.out)
    finally:
        app.stop()


if __name__ == "__main__":
    main()
