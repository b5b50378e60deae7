#!/usr/bin/env python3
"""Measures how the clubs fare against every team that the arcade's first two steps can bring, and writes
arcade_teams.txt, from which generate.py picks each stage's team. Run it whenever the engine's play changes:

    tools/tables/measure.py BUILD [PROCESSES] [--decks | --week]
        BUILD is the folder that holds bench-balance, and PROCESSES 3 by default. The week's club plays the stages
        that generate.py picked, so a retune measures the starter decks alone, generates, measures the week's club
        alone and generates again, which is what it does without a choice; --decks or --week measures only those
        and keeps the other's figures, and leaves the generating to generate.py.
"""

import math
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import curves
import generate
import tsv

# What is measured: (tab, level, teams, the starter decks' matches against each, the week's club's). Below level 50
# a team is as strong at every level of its grade, so one level of each grade serves the whole grade. The last
# stages of the first step want teams that a week's club finds much harder than the starter decks' share of wins
# says, and few are, so many grade-A teams are measured; so are they for the last stages of the second step, which
# want the teams that a week's club finds hardest of all.
GROUPS = [
    (0, 9, 20, 150, 0),
    (0, 28, 60, 150, 0),
    (0, 48, 200, 150, 150),
    (1, 49, 200, 0, 150),
]
HEADER = """\
// How the clubs fared against each team that an arcade stage can bring, as bench-balance measured them:
// `bench-balance teams TAB LEVEL FIRST LAST DECKS WEEK` for the groups of tools/tables/measure.py, which writes this
// file. Decks and Margin are the starter decks' share of wins and their mean winning margin, Week a week's club's
// share of wins, Null where it was not measured. Measure again when the engine changes, and run generate.py.
Tab\tGrade\tTeam\tDecks\tMargin\tWeek
"""
COLUMNS = HEADER.splitlines()[-1].split("\t")
# What the starter decks' matches and what the week's club's measure.
MEASURES = {"decks": ("Decks", "Margin"), "week": ("Week",)}


def jobs(groups, processes):
    """Each group cut into runs of teams, about two runs a process in all, each run as long as the others."""
    costs = [teams * (decks + week) for _, _, teams, decks, week in groups]
    runs = 2 * processes
    for (tab, level, teams, decks, week), cost in zip(groups, costs):
        pieces = max(1, min(teams, round(runs * cost / sum(costs))))
        size = math.ceil(teams / pieces)
        for first in range(1, teams + 1, size):
            yield tab, level, first, min(teams, first + size - 1), decks, week


def measure(bench, job):
    arguments = [str(bench), "teams", *map(str, job)]
    return subprocess.run(arguments, check=True, capture_output=True, text=True).stdout.splitlines()


def measure_teams(bench, processes, only):
    """Measures the starter decks' or the week's matches, keeping the figures of the others."""
    groups = [(tab, level, teams, decks if only == "decks" else 0, week if only == "week" else 0)
              for tab, level, teams, decks, week in GROUPS]
    groups = [group for group in groups if group[3] or group[4]]
    with ThreadPoolExecutor(processes) as pool:
        lines = [line for run in pool.map(lambda job: measure(bench, job), jobs(groups, processes)) for line in run]
    rows = {tuple(map(int, row[:3])): row for row in (line.split("\t") for line in lines) if len(row) == len(COLUMNS)}
    kept = {tuple(map(int, (row["Tab"], row["Grade"], row["Team"]))): [row[column] for column in COLUMNS]
            for row in tsv.read(tsv.SOURCES / curves.ARCADE_TEAMS)}
    for key, row in rows.items():
        kept.setdefault(key, ["Null"] * len(COLUMNS))[:3] = row[:3]
        for column in MEASURES[only]:
            kept[key][COLUMNS.index(column)] = row[COLUMNS.index(column)]
    body = "".join("\t".join(kept[key]) + "\n" for key in sorted(kept))
    (tsv.SOURCES / curves.ARCADE_TEAMS).write_text(HEADER + body, encoding="utf-8")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    arguments = [argument for argument in sys.argv[1:] if not argument.startswith("--")]
    only = next((argument[2:] for argument in sys.argv[1:] if argument.startswith("--")), None)
    bench = Path(arguments[0]).resolve() / "bench-balance"
    processes = int(arguments[1]) if len(arguments) > 1 else 3
    if only:
        measure_teams(bench, processes, only)
        return
    for clubs in MEASURES:
        measure_teams(bench, processes, clubs)
        generate.main()


if __name__ == "__main__":
    main()
