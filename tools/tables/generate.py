#!/usr/bin/env python3
"""Writes the large, regular tables of assets/tables. The same sources always give the same files."""

import curves
import looks
import squads
import tsv
from people import ABILITIES, GRADE_RATINGS, Academy

SEED = 11
PLAYER_COUNT = 500
POSITION_CYCLE = ["ST", "MF", "DF", "GK", "MF", "DF", "ST", "MF", "DF"]
NATIONAL_TYPE, PLAYER_TYPE = 0, 1
# Base id, card type and name.
MATERIAL_CARDS = [(998, 11, "EXP Card"), (999, 12, "Joker")]
HONOUR_POINTS_ITEM = 4
COLLECTION_HONOUR = {1: 1, 2: 3, 3: 6, 4: 15, 5: 40, 6: 100}


def invent_players(academy, nations):
    shares = [nation for nation in nations for _ in range(int(nation["Strength"]))]
    homelands = [shares[index % len(shares)] for index in range(PLAYER_COUNT)]
    academy.random.shuffle(homelands)
    return [academy.footballer(base_id, nation, POSITION_CYCLE[base_id % len(POSITION_CYCLE)])
            for base_id, nation in enumerate(homelands)]


def invent_teams(academy, nations):
    countries = [nation for nation in nations if int(nation["Strength"])]
    return [(nation, squads.national_team(academy, nation, [nation] if nation in countries else countries))
            for nation in nations if nation["Formation"]]


def player_row(card_id, player, abilities, card_type, reward):
    return (card_id, player.name, 0, player.nation["Korean"], player.shirt, player.height, player.weight, player.age,
            player.position, *abilities, card_type, 1, *reward)


def player_rows(players, teams):
    for grade in GRADE_RATINGS:
        reward = HONOUR_POINTS_ITEM, COLLECTION_HONOUR[grade]
        for player in players:
            yield player_row(grade * 10000 + player.id, player, player.abilities(grade), PLAYER_TYPE, reward)
        for base_id, card_type, name in MATERIAL_CARDS:
            yield grade * 10000 + base_id, name, 0, "Null", 0, 0, 0, 0, "Null", *[0] * len(ABILITIES), card_type, 1, 0, 0
    for nation, team in teams:
        rating = squads.first_stage_rating(teams, nation, team)
        for player in team:
            yield player_row(player.id, player, player.rated(rating), NATIONAL_TYPE, (0, 0))


def write_names(footballers, coaches, nations):
    names = [("player", player.id, player.name) for player in footballers]
    names += [("player", base_id, name) for base_id, _, name in MATERIAL_CARDS]
    names += [("coach", number, name) for number, name in coaches.items()]
    names += [("flag", nation["Number"], nation["Flag"]) for nation in nations]
    tsv.write("String_Name", "Category Key KOR OTHER", ((category, key, name, name) for category, key, name in names))
    tsv.write_texts("String_TQRX/nations", "nation",
                    ((nation["Number"], {"KOR": nation["Korean"], "ENG": nation["English"]}) for nation in nations))


def main():
    academy = Academy(SEED)
    nations = tsv.read(tsv.SOURCES / "nations.txt")
    players = invent_players(academy, nations)
    teams = invent_teams(academy, nations)
    coaches = {nation["Number"]: academy.name(nation) for nation, _ in teams}
    footballers = players + [player for _, team in teams for player in team]

    tsv.write("Player", f"ID Name Retire Nation No Height Weight Age Position {' '.join(ABILITIES)} "
              "Type Level CollectionRewardID CollectionRewardCount", player_rows(players, teams))
    write_names(footballers, coaches, nations)
    squads.write_starter_decks(players)
    squads.write_coaches(teams, academy.random)
    looks.write_costumes(footballers, academy.random)
    looks.write_kits()
    curves.write_tables(players)


if __name__ == "__main__":
    main()
