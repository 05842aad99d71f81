#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the one window in a screenshot of a desktop of one plain colour: prints the width and height in screen
# pixels of what is not that colour, and the share of the steps between neighbouring pixels inside it that are
# sharp edges, more than a third of the grey scale. Ends with status 1 while the desktop is not drawn yet (its top
# left corner not of its colour) or no window shows.
#   window_sharpness.py SCREENSHOT RRGGBB
import sys

from PIL import Image, ImageChops

SHARP_STEP = 256 // 3

shot = Image.open(sys.argv[1]).convert("RGB")
desktop = tuple(bytes.fromhex(sys.argv[2]))
if shot.getpixel((0, 0)) != desktop:
    sys.exit(1)
box = ImageChops.difference(shot, Image.new("RGB", shot.size, desktop)).getbbox()
if box is None:
    sys.exit(1)
window = shot.crop(box).convert("L")
w, h = window.size
steps = ImageChops.difference(window.crop((0, 0, w - 1, h)), window.crop((1, 0, w, h))).histogram()
changes = sum(steps[1:])
if changes == 0:
    sys.exit(1)
print(w, h, f"{sum(steps[SHARP_STEP + 1:]) / changes:.3f}")
