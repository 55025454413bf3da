#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives every C++ source, CMake file and shell script of the tree the one-line licence header
# "SPDX-License-Identifier: GPL-3.0-or-later" (after a #! line), where it has none yet. Run it again
# after adding files; files that have the line are left as they are.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
tag="SPDX-License-Identifier: GPL-3.0-or-later"

# Adds "<comment> <tag>" as the first line, or the second after a #! line.
add_header() {
  local file=$1 comment=$2
  head -2 "$file" | grep -q "SPDX-License-Identifier:" && return 0
  if head -1 "$file" | grep -q '^#!'; then
    sed -i "1a $comment $tag" "$file"
  else
    sed -i "1i $comment $tag" "$file"
  fi
}

while IFS= read -r -d '' file; do
  case "$file" in
  *.h | *.cpp | *.h.in) add_header "$file" "//" ;;
  *CMakeLists.txt | *.cmake | *.sh | */velmor-desktop) add_header "$file" "#" ;;
  esac
done < <(git ls-files -z --cached --others --exclude-standard -- src tests bench scripts packaging \
  CMakeLists.txt test.sh run.sh)
