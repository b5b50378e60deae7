#!/usr/bin/env python3
"""Draws the emblem and kit layers and the club screen's pictures into assets/art. Change these scripts, not the pictures."""

import club
import emblems
import kits

club.draw()
emblems.draw()
kits.draw()
