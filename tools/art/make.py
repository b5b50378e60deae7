#!/usr/bin/env python3
"""Draws the emblem and kit layers into assets/art. Change these scripts, not the pictures."""

import emblems
import kits

emblems.draw()
kits.draw()
