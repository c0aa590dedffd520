#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes the PNG icons from the SVG: the 32 × 32 one in at most 16 colours,
# larger ones for today's launchers. Needs librsvg2-bin and imagemagick.
set -euo pipefail
cd "$(dirname "$0")"
rsvg-convert -w 32 -h 32 pda-fee-calculator.svg | convert - -dither None -colors 16 PNG8:pda-fee-calculator-32.png
for size in 64 128 256; do
  rsvg-convert -w "$size" -h "$size" pda-fee-calculator.svg -o "pda-fee-calculator-$size.png"
done
