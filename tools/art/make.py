#!/usr/bin/env python3
"""Draws the emblem and kit layers and the pictures of the club screen and of card slots into assets/art. Change these scripts, not the pictures."""

import club
import competitions
import emblems
import kits
import leagues
import slots

club.draw()
competitions.draw()
emblems.draw()
kits.draw()
leagues.draw()
slots.draw()
