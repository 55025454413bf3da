#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Refreshes docs/screenshots on purpose: runs the suite (which writes its screenshots into the build
# folder) and copies over every picture the docs already show. Look at each one before committing.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/test.sh"
shots="$here/build/test/screenshots"
for doc in "$here"/docs/screenshots/*.png; do
  name="$(basename "$doc")"
  if [ -f "$shots/$name" ]; then
    cp "$shots/$name" "$doc"
    echo "refreshed $name"
  else
    echo "not made by the suite: $name" >&2
  fi
done
