"""Takes the picture of a target's window that the docs show: the program as it starts, after
its start-up timer's random world, as a PNG of the client area.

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
        app.screenshot().save(args.out)
    finally:
        app.stop()


if __name__ == "__main__":
    main()
