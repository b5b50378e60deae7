#!/usr/bin/env python3
"""Measures how the clubs fare against every team that the arcade's first two steps can bring, and writes
arcade_teams.txt, from which generate.py picks each stage's team. Run it whenever the engine's play changes:

    tools/tables/measure.py BUILD [PROCESSES] [--decks | --week | --again]
        BUILD is the folder that holds bench-balance, and PROCESSES 3 by default. The week's club plays the stages
        that generate.py picked, so a retune measures the starter decks alone (and again those teams of AGAIN that
        only they play), generates, measures the week's club alone, generates, measures again the other teams of
        AGAIN and generates once more, which is what it does without a choice; --decks, --week or --again does
        only that step and keeps the other figures, and leaves the generating to generate.py.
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
# want the teams that a week's club finds hardest of all. The event's grade-B stages climb by the starter decks'
# share of wins, for which three teams a stage are measured.
GROUPS = [
    (0, 9, 20, 150, 0),
    (0, 28, 100, 150, 0),
    (0, 48, 400, 150, 150),
    (1, 49, 800, 0, 150),
    (7, 28, 45, 150, 0),
]
HEADER = """\
// How the clubs fared against each team that an arcade stage can bring, as bench-balance measured them:
// `bench-balance teams TAB LEVEL FIRST LAST DECKS WEEK` for the groups of tools/tables/measure.py, which writes this
// file. Decks and Margin are the starter decks' share of wins and their mean winning margin, Week a week's club's
// share of wins, Null where it was not measured. Measure again when the engine changes, and run generate.py.
Tab\tGrade\tTeam\tDecks\tMargin\tWeek
"""
# Teams measured again with four times the matches, where 150 cannot tell them apart: (tab, level, teams, the
# measure that the candidates are chosen by and its range, what orders them, the starter decks' matches and the
# week's club's). The stages 16 to 30 want the grade-A teams that lose to a starter deck most narrowly; the last
# ten stages of the first step the few that a week's club beats hardly more often than the starter decks do,
# whose two shares of wins were measured nearest; and the last stages of the second step those that a week's club
# finds hardest of all. The first are measured with the starter decks alone, the others once the week's club has
# been measured.
AGAIN = [
    (0, 48, 50, ("Decks", 48, 70), "Margin", 600, 0),
    (0, 48, 60, ("Decks", 22, 46), "Gap", 600, 600),
    (1, 49, 40, ("Week", 0, 46), "Week", 0, 600),
]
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


def measure_runs(bench, processes, jobs):
    """Each job's lines."""
    with ThreadPoolExecutor(processes) as pool:
        return list(pool.map(lambda job: measure(bench, job), jobs))


def measure_jobs(bench, processes, jobs):
    return [line for run in measure_runs(bench, processes, jobs) for line in run]


def store(lines, columns):
    """Writes the measured lines' figures in those columns, keeping every other figure."""
    rows = {tuple(map(int, row[:3])): row for row in (line.split("\t") for line in lines) if len(row) == len(COLUMNS)}
    kept = {tuple(map(int, (row["Tab"], row["Grade"], row["Team"]))): [row[column] for column in COLUMNS]
            for row in tsv.read(tsv.SOURCES / curves.ARCADE_TEAMS)}
    for key, row in rows.items():
        kept.setdefault(key, ["Null"] * len(COLUMNS))[:3] = row[:3]
        for column in columns:
            kept[key][COLUMNS.index(column)] = row[COLUMNS.index(column)]
    body = "".join("\t".join(kept[key]) + "\n" for key in sorted(kept))
    (tsv.SOURCES / curves.ARCADE_TEAMS).write_text(HEADER + body, encoding="utf-8")


def measure_teams(bench, processes, only):
    """Measures the starter decks' or the week's matches, keeping the figures of the others."""
    groups = [(tab, level, teams, decks if only == "decks" else 0, week if only == "week" else 0)
              for tab, level, teams, decks, week in GROUPS]
    groups = [group for group in groups if group[3] or group[4]]
    store(measure_jobs(bench, processes, jobs(groups, processes)), MEASURES[only])
    if only == "decks":
        measure_again(bench, processes, with_week=False)


def order(row, measure):
    return float(row["Week"]) - float(row["Decks"]) if measure == "Gap" else float(row[measure])


def again_jobs(measured, entry):
    """The jobs of an entry of AGAIN: its candidates, each a job of one team."""
    tab, level, teams, (measure, low, high), by, decks, week = entry
    needed = ("Decks", "Week") if by == "Gap" else (by,)
    candidates = [row for row in measured
                  if (int(row["Tab"]), int(row["Grade"])) == (tab, curves.grade_of(level))
                  and all(row[column] != "Null" for column in (*needed, measure))
                  and low <= float(row[measure]) <= high]
    candidates.sort(key=lambda row: (order(row, by), int(row["Team"])))
    return [(tab, level, int(row["Team"]), int(row["Team"]), decks, week) for row in candidates[:teams]]


def measure_again(bench, processes, with_week):
    """Measures again the candidates of the entries of AGAIN that the week's club plays, or of those it does not."""
    measured = tsv.read(tsv.SOURCES / curves.ARCADE_TEAMS)
    entries = [entry for entry in AGAIN if bool(entry[-1]) == with_week]
    jobs_of = [again_jobs(measured, entry) for entry in entries]
    runs = iter(measure_runs(bench, processes, [job for jobs_of_entry in jobs_of for job in jobs_of_entry]))
    for (*_, decks, week), jobs_of_entry in zip(entries, jobs_of):
        columns = [*MEASURES["decks"]] * bool(decks) + [*MEASURES["week"]] * bool(week)
        store([line for _ in jobs_of_entry for line in next(runs)], columns)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    arguments = [argument for argument in sys.argv[1:] if not argument.startswith("--")]
    only = next((argument[2:] for argument in sys.argv[1:] if argument.startswith("--")), None)
    bench = Path(arguments[0]).resolve() / "bench-balance"
    processes = int(arguments[1]) if len(arguments) > 1 else 3
    steps = {clubs: lambda clubs=clubs: measure_teams(bench, processes, clubs) for clubs in MEASURES}
    steps["again"] = lambda: measure_again(bench, processes, with_week=True)
    if only:
        steps[only]()
        return
    for step in steps.values():
        step()
        generate.main()


if __name__ == "__main__":
    main()
