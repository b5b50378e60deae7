"""SVG helpers for art that the game tints: white takes the tint, greys shade it, and INK stays dark."""

import math
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "assets" / "art"
INK = "#10141f"
LIGHT, SHADE, DEEP = "#fff", "#d3d6dc", "#a4a9b4"


def save(name, view_box, body, script="make.py"):
    file = ART / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{view_box}">\n'
                    f"<!-- Drawn by tools/art/{script}. -->\n{body}\n</svg>\n")


def path(outline, fill=None):
    return f'<path d="{outline}" fill="{fill}"/>' if fill else f'<path d="{outline}"/>'


def line(outline, width=2.5, color=INK):
    return (f'<path d="{outline}" fill="none" stroke="{color}" stroke-width="{width}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def disc(x, y, radius):
    return f"M{x - radius:g} {y:g}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def polar(radius, degrees):
    """A point, with the angle clockwise from straight up."""
    angle = math.radians(degrees)
    return round(radius * math.sin(angle), 1), round(-radius * math.cos(angle), 1)


def polygon(points):
    return "M" + " ".join(f"{x:g} {y:g}" for x, y in points) + "Z"


def burst(points, outer, inner):
    return polygon(polar(inner if i % 2 else outer, i * 180 / points) for i in range(2 * points))


def placed(shapes, x=0, y=0, turn=0, scale=1):
    return f'<g transform="translate({x:g} {y:g}) rotate({turn:g}) scale({scale:g})">{shapes}</g>'


def flipped(shapes):
    return f'<g transform="scale(-1 1)">{shapes}</g>'


def both(shapes):
    return shapes + flipped(shapes)


def around(shapes, count, start=0):
    return "".join(placed(shapes, turn=start + i * 360 / count) for i in range(count))


def solid(outline, fill=LIGHT, edge=5):
    """A shape with a dark edge, which keeps it apart from whatever lies behind it."""
    return line(outline, edge) + path(outline, fill)


def faceted(half, edge=5, lit=LIGHT, shaded=SHADE):
    """A symmetric shape from its right half, lit from the left."""
    return both(line(half, edge)) + both(path(half, lit) + line(half, 0.6, lit)) + path(half, shaded)


def rod(outline, width, color=LIGHT):
    return line(outline, width + 4.5) + line(outline, width, color)


def star(radius, edge=4):
    facet = polygon([(0, 0), (0, -radius), polar(radius * 0.45, 36)])
    return solid(burst(5, radius, radius * 0.45), edge=edge) + around(path(facet, "#c4c8d0"), 5)
