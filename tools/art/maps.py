#!/usr/bin/env python3
"""Draws the maps of the challenge and of the national teams into assets/art/maps.

    maps.py countries-110m.json

The outlines are Natural Earth's (public domain), as the npm package world-atlas has them.
"""

import json
import math
import sys

from drawing import ART, save

SEA, LAND, BORDER, GRID, ACCENT = "#0b1d38", "#27466f", "#16304f", "#15294a", "#c8f03c"
GROUP_COLORS = {1: "#e0955a", 2: "#c9d4e4", 3: "#f7c948", 4: "#5fe0d8"}
ALL_STARS = 99
ENGLAND = 38
COUNTRIES = {
    1: "South Korea", 2: "China", 3: "Australia", 5: "Thailand", 6: "Japan", 12: "Morocco", 13: "Nigeria",
    17: "Turkey", 20: "Brazil", 21: "Argentina", 25: "Mexico", 26: "United States of America", 34: "France",
    35: "Germany", 36: "Netherlands", 37: "Spain", ENGLAND: "United Kingdom", 42: "Italy", 47: "Portugal",
    62: "Indonesia",
}


def read_countries(file):
    """Each country's outlines, as lists of (longitude, latitude)."""
    with open(file) as source:
        topology = json.load(source)
    (scale_x, scale_y), (west, south) = topology["transform"]["scale"], topology["transform"]["translate"]

    def arc(index):
        x = y = 0
        points = []
        for step_x, step_y in topology["arcs"][max(index, ~index)]:
            x, y = x + step_x, y + step_y
            points.append((west + x * scale_x, south + y * scale_y))
        return points if index >= 0 else points[::-1]

    def outline(polygon):
        points = [point for index in polygon[0] for point in arc(index)]
        crosses_date_line = max(x for x, _ in points) - min(x for x, _ in points) > 180
        return [(x % 360, y) for x, y in points] if crosses_date_line else points

    return {
        shape["properties"]["name"]: [
            outline(polygon) for polygon in (shape["arcs"] if shape["type"] == "MultiPolygon" else [shape["arcs"]])
        ]
        for shape in topology["objects"]["countries"]["geometries"]
        if shape["properties"]["name"] != "Antarctica"
    }


def bounds(points):
    xs, ys = [x for x, _ in points], [y for _, y in points]
    return min(xs), min(ys), max(xs), max(ys)


def middle(points):
    left, bottom, right, top = bounds(points)
    return (left + right) / 2, (bottom + top) / 2


def homeland(countries, nation):
    """A nation's outlines without its far-off territories, the main one first."""
    outlines = sorted(countries[COUNTRIES[nation]], key=len, reverse=True)
    if nation == ENGLAND:
        return [[(max(x, -3.1) if y > 51.4 else x, min(y, 55.3)) for x, y in outlines[0]]]
    return [outline for outline in outlines if math.dist(middle(outline), middle(outlines[0])) < 42]


class View:
    def __init__(self, width, height, centre, units_per_degree, squeeze=1.0):
        self.width, self.height, self.centre = width, height, centre
        self.scale = (units_per_degree * squeeze, units_per_degree)

    def place(self, point):
        return (self.width / 2 + (point[0] - self.centre[0]) * self.scale[0],
                self.height / 2 - (point[1] - self.centre[1]) * self.scale[1])

    def fill(self, outlines, color):
        """What lies outside the view is pressed against its edge."""
        data = ""
        for outline in outlines:
            placed = [self.place(point) for point in outline]
            points = [(round(min(max(x, -2), self.width + 2)), round(min(max(y, -2), self.height + 2))) for x, y in placed]
            points = [point for point, before in zip(points, [None] + points) if point != before]
            left, top, right, bottom = bounds(points)
            if left < right and top < bottom:
                data += "M" + " ".join(f"{x},{y}" for x, y in points) + "Z"
        return f'<path d="{data}" fill="{color}" stroke="{BORDER}" stroke-width=".8" stroke-linejoin="round"/>\n'

    def land(self, countries):
        lines = "".join(f"M{x} 0V{self.height}" for x in range(36, self.width, 72))
        lines += "".join(f"M0 {y}H{self.width}" for y in range(36, self.height, 72))
        grid = f'<path d="{lines}" fill="none" stroke="{GRID}"/>\n'
        return grid + self.fill([outline for outlines in countries.values() for outline in outlines], LAND)

    def pin(self, point):
        x, y = self.place(point)
        return (f'<g transform="translate({x:.0f} {y:.0f})"><circle r="20" fill="{ACCENT}" opacity=".22"/>'
                f'<path d="M0 0C-14-18-12-32 0-32S14-18 0 0Z" fill="#ff5a6e" stroke="#fff" stroke-width="2"/>'
                f'<circle cy="-22" r="4" fill="#fff"/></g>')

    def save(self, name, body):
        save(f"maps/{name}", f"0 0 {self.width} {self.height}", body, "maps.py")


def table(name):
    lines = (ART.parent / "tables" / f"{name}.txt").read_text().splitlines()
    return [line.split("\t") for line in lines if line and not line.startswith("//")][1:]


def draw_challenge(countries):
    view = View(864, 276, (12, 11), 2.25, squeeze=1.15)
    world = view.land(countries)
    for area, nation, _ in table("Infinity"):
        outlines = homeland(countries, int(nation))
        world += view.fill(outlines, GROUP_COLORS[int(area) // 10])
        view.save(f"area{area}", view.fill(outlines, ACCENT) + view.pin(middle(outlines[0])))
    view.save("world", world)


def draw_nation(countries, nation, teams):
    if nation == ALL_STARS:
        outlines = [outline for team in teams if team != ALL_STARS for outline in homeland(countries, team)]
        view = View(500, 380, (14, 12), 2.2, squeeze=0.75)
    else:
        outlines = homeland(countries, nation)
        points = [point for outline in outlines for point in outline]
        left, bottom, right, top = bounds(points)
        squeeze = math.cos(math.radians(middle(points)[1]))
        view = View(500, 380, middle(points), min(380 / squeeze / (right - left), 270 / (top - bottom), 15), squeeze)
    sea = f'<rect width="{view.width}" height="{view.height}" fill="{SEA}"/>\n'
    view.save(f"nation{nation}", sea + view.land(countries) + view.fill(outlines, ACCENT))


def main():
    countries = read_countries(sys.argv[1])
    draw_challenge(countries)
    teams = [int(row[1]) for row in table("AMatch_Coach")]
    for nation in teams:
        draw_nation(countries, nation, teams)


if __name__ == "__main__":
    main()
