#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a MIME database holding only the plan file type given, and checks
# that a name ending in .pdaplans.toml is of that type.
set -eu
database=$(mktemp -d)
trap 'rm -rf "$database"' EXIT
mkdir -p "$database/mime/packages"
cp "$1" "$database/mime/packages/"
update-mime-database "$database/mime" >/dev/null 2>&1
grep -q '^application/x-pdafee-plans:\*\.pdaplans\.toml$' "$database/mime/globs"
