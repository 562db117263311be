#!/usr/bin/env bash
# Counts the layout numbers written inline in the scene builders, the ones a
# layout table should hold instead.
# Files: the .cpp files of game/menu, game/table, game/ui and game/startup
# that place things on screen (they call Px( or set localPosition or a
# colour), except TableLayout.cpp, which is such a table.
# Counted: every numeric literal other than 0, 1 and 2 (a minus is no part
# of a literal, so -1 is not counted either; 0.0f and
# 1.0f are 0 and 1), outside comments, strings and #-lines, and outside
# constant and table definitions: a statement whose first line says
# `constexpr`, or whose first line ends in `= {{`, is skipped to its `;`.
# Prints the total; VERBOSE=1 also prints the count of each file.
set -euo pipefail
cd "$(dirname "$0")/.."
files=$(grep -l -E '\bPx\(|localPosition|[.>]color *=' game/menu/*.cpp game/table/*.cpp game/ui/*.cpp game/startup/*.cpp | grep -v TableLayout)
awk '
  FNR == 1 { skip = 0; block = 0 }
  {
    line = $0
    if (block) { if (line ~ /\*\//) { sub(/.*\*\//, "", line); block = 0 } else next }
    gsub(/\/\*.*\*\//, "", line)
    if (line ~ /\/\*/) { sub(/\/\*.*/, "", line); block = 1 }
    gsub(/"([^"\\]|\\.)*"/, "\"\"", line)
    gsub(/'"'"'([^'"'"'\\]|\\.)*'"'"'/, "c", line)
    sub(/\/\/.*/, "", line)
    if (line ~ /^[ \t]*#/) next
    if (!skip && (line ~ /(^|[^A-Za-z_])constexpr[ \t]/ || line ~ /=[ \t]*\{\{[ \t]*$/)) skip = 1
    if (skip) { if (line ~ /;[ \t]*$/) skip = 0; next }
    gsub(/[A-Za-z_][A-Za-z0-9_]*/, " ", line)
    while (match(line, /([0-9]+\.?[0-9]*|\.[0-9]+)/)) {
      v = substr(line, RSTART, RLENGTH); line = substr(line, RSTART + RLENGTH)
      if (v + 0 != 0 && v + 0 != 1 && v + 0 != 2) { n++; per[FILENAME]++ }
    }
  }
  END {
    if (ENVIRON["VERBOSE"] != "") for (f in per) printf "%5d %s\n", per[f], f | "sort -n"
    close("sort -n")
    print n + 0
  }' $files
