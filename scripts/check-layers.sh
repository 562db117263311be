#!/usr/bin/env bash
# Checks that every quoted #include goes down the layers: a file may include
# headers of its own folder's layer and of the layers listed before it, never
# of one listed after it. A file (or a header) belongs to the longest folder of
# the list that holds it; tests/, bench/, tools/ and packaging/ sit above all.
# The README's layout table shows the same order.
set -euo pipefail
cd "$(dirname "$0")/.."

# The layers, lowest first.
layers=(
  base
  core core/crypto core/io core/web
  engine/log engine/base engine/services engine/runtime engine/media engine/ads engine/desktop
  game/logic game/analysis game/state game/services/web game/services game/ui game/startup game/menu game/table game/app
)

# Folders that sit side by side although one is listed first: "a b" means no
# file under a/ includes a header under b/ (the engine knows no cards).
beside=(
  "engine core"
)

# Includes allowed to go up, each "including-folder included-header"; none
# today. Keep it that way: a line here is a layer to mend, and a line that no
# include uses any more fails the check.
exceptions=(
)

git ls-files '*.cpp' '*.h' '*.h.in' |
  awk -v layers="${layers[*]}" -v beside="$(printf '%s;' "${beside[@]}")" -v exceptions="$(printf '%s;' "${exceptions[@]}")" '
    function layer(dir) {
      while (dir != "") {
        if (dir in rank) return dir
        if (dir ~ /^(tests|bench|tools|packaging)(\/|$)/) return "top"
        if (index(dir, "/") == 0) return ""
        sub(/\/[^\/]*$/, "", dir)
      }
      return ""
    }
    function dirname(path) { return path ~ /\// ? substr(path, 1, match(path, /\/[^\/]*$/) - 1) : "" }
    BEGIN {
      n = split(layers, names, " ")
      for (i = 1; i <= n; i++) rank[names[i]] = i
      rank["top"] = n + 1
      k = split(beside, pairs, ";")
      for (i = 1; i <= k; i++) if (split(pairs[i], pair, " ") == 2) { apart[pair[1] "/"] = pair[2] "/" }
      m = split(exceptions, allowed, ";")
      for (i = 1; i <= m; i++) if (allowed[i] != "") { excepted[allowed[i]] = 1; used[allowed[i]] = 0 }
    }
    {
      file = $0
      from = layer(dirname(file))
      line = 0
      while (from != "" && (getline text < file) > 0) {
        line++
        if (text !~ /^[ \t]*#[ \t]*include[ \t]*"/) continue
        header = text
        sub(/^[^"]*"/, "", header)
        sub(/".*$/, "", header)
        for (a in apart)
          if (index(file, a) == 1 && index(header, apart[a]) == 1) {
            printf "%s:%d: includes %s: %s never includes %s\n", file, line, header, a, apart[a]
            bad = 1
          }
        to = layer(dirname(header))
        if (to == "" || rank[to] <= rank[from]) continue
        key = from " " header
        if (key in excepted) { used[key] = 1; continue }
        printf "%s:%d: includes %s: %s sits above %s\n", file, line, header, to, from
        bad = 1
      }
      close(file)
    }
    END {
      for (key in used) if (!used[key]) { printf "check-layers: exception no longer used: %s\n", key; bad = 1 }
      exit bad
    }'
echo "check-layers: every include goes down the layers"
