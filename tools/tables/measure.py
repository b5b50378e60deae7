#!/usr/bin/env python3
"""Measures how the clubs fare against every team that the arcade's first two steps can bring, and writes
arcade_teams.txt, from which generate.py picks each stage's team. Run it whenever the engine's play changes:

    tools/tables/measure.py BUILD [PROCESSES]       the build folder that holds bench-balance; 3 by default
"""

import math
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import curves
import tsv

# What is measured: (tab, level, teams, the starter decks' matches against each, the week's club's). Below level 50
# a team is as strong at every level of its grade, so one level of each grade serves the whole grade.
GROUPS = [
    (0, 9, 20, 150, 0),
    (0, 28, 60, 150, 0),
    (0, 48, 90, 150, 150),
    (1, 49, 100, 0, 150),
]
HEADER = """\
// How the clubs fared against each team that an arcade stage can bring, as bench-balance measured them:
// `bench-balance teams TAB LEVEL FIRST LAST DECKS WEEK` for the groups of tools/tables/measure.py, which writes this
// file. Decks and Margin are the starter decks' share of wins and their mean winning margin, Week a week's club's
// share of wins, Null where it was not measured. Measure again when the engine changes, and run generate.py.
Tab\tGrade\tTeam\tDecks\tMargin\tWeek
"""


def jobs(processes):
    """Each group cut into runs of teams, about two runs a process in all, each run as long as the others."""
    costs = [teams * (decks + week) for _, _, teams, decks, week in GROUPS]
    runs = 2 * processes
    for (tab, level, teams, decks, week), cost in zip(GROUPS, costs):
        pieces = max(1, min(teams, round(runs * cost / sum(costs))))
        size = math.ceil(teams / pieces)
        for first in range(1, teams + 1, size):
            yield tab, level, first, min(teams, first + size - 1), decks, week


def measure(bench, job):
    arguments = [str(bench), "teams", *map(str, job)]
    return subprocess.run(arguments, check=True, capture_output=True, text=True).stdout.splitlines()


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    bench = Path(sys.argv[1]).resolve() / "bench-balance"
    processes = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    with ThreadPoolExecutor(processes) as pool:
        lines = [line for run in pool.map(lambda job: measure(bench, job), jobs(processes)) for line in run]
    rows = [line.split("\t") for line in lines if line.count("\t") == len(HEADER.splitlines()[-1].split("\t")) - 1]
    rows.sort(key=lambda row: tuple(map(int, row[:3])))
    body = "".join("\t".join(row) + "\n" for row in rows)
    (tsv.SOURCES / curves.ARCADE_TEAMS).write_text(HEADER + body, encoding="utf-8")


if __name__ == "__main__":
    main()
