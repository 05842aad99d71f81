#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the one window in a screenshot against one of the bare desktop: prints the width and height in screen
# pixels of what differs below the desktop's top panel, and the share of the steps between neighbouring pixels
# inside it that are sharp edges, more than a third of the grey scale. Ends with status 1 when nothing differs.
#   window_sharpness.py DESKTOP SCREENSHOT PANEL_HEIGHT
import sys

from PIL import Image, ImageChops

SHARP_STEP = 256 // 3

desktop = Image.open(sys.argv[1]).convert("RGB")
shot = Image.open(sys.argv[2]).convert("RGB")
panel = int(sys.argv[3])
width, height = shot.size
below = (0, panel, width, height)
box = ImageChops.difference(desktop.crop(below), shot.crop(below)).getbbox()
if box is None:
    sys.exit(1)
window = shot.crop(below).crop(box).convert("L")
w, h = window.size
steps = ImageChops.difference(window.crop((0, 0, w - 1, h)), window.crop((1, 0, w, h))).histogram()
changes = sum(steps[1:])
if changes == 0:
    sys.exit(1)
print(w, h, f"{sum(steps[SHARP_STEP + 1:]) / changes:.3f}")
