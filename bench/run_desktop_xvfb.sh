#!/usr/bin/env bash
# The game as a desktop sees it, beside other programs on the same virtual X
# server (1280x720, software OpenGL for all), in interleaved rounds: windows
# mapped and destroyed at start-up, first paint, CPU of every thread and
# paints a second while left alone, resident and proportional memory
# (build/bench/window_probe). The game runs twice a round: on a first launch
# (the daily gift there, its light ray turning) and with the gift claimed
# (only the countdown moving).
#
#   bench/run_desktop_xvfb.sh [--rounds N] [--before PROGRAM] [--peer NAME=COMMAND]... [PROGRAM]
#
# PROGRAM is the game (build/tarvio by default); --before names an earlier
# build to measure beside it; each --peer adds another program by a name of
# your choosing, e.g. --peer 'patience=kpat'. Medians of the rounds.
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=5
before=""
peers=()
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds="$2"; shift 2 ;;
    --before) before="$2"; shift 2 ;;
    --peer) peers+=("$2"); shift 2 ;;
    *) break ;;
  esac
done
program="$(realpath "${1:-build/tarvio}")"
probe="$(realpath build/bench/window_probe)"
[ -n "$before" ] && before="$(realpath "$before")"
for p in "$program" "$probe" ${before:+"$before"}; do
  [ -x "$p" ] || { echo "no program at $p; build first" >&2; exit 1; }
done
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed" >&2; exit 1; }

work="$(mktemp -d /tmp/tarvio-desktop-bench-XXXXXX)"
trap 'rm -rf "$work"' EXIT

# A data folder whose gift was claimed a moment ago, made headless once.
printf 'wait 3.5\nclick ReceiveDailyReward\nwait 0.5\nquit\n' >"$work/claim.script"
SDL_AUDIODRIVER=dummy "$program" --data-dir "$work/claimed" --seed 1 --script "$work/claim.script"

cat >"$work/rounds.sh" <<EOF
#!/usr/bin/env bash
set -u
export SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 PATH="\$PATH:/usr/games"
run() {  # label, command...
  local label="\$1"; shift
  dbus-run-session -- "$probe" --settle 6 --idle 10 --label "\$label" -- "\$@" 2>/dev/null |
    grep -E '^\S+ maps=' || echo "\$label failed"
}
game() {  # label, program
  local fresh="$work/data-\$RANDOM\$RANDOM" claimed="$work/claimed-\$RANDOM\$RANDOM"
  cp -r "$work/claimed" "\$claimed"
  run "\$1:ray" "\$2" --data-dir "\$fresh" --seed 1
  run "\$1:countdown" "\$2" --data-dir "\$claimed" --seed 1
  rm -rf "\$fresh" "\$claimed"
}
for round in \$(seq $rounds); do
  game tarvio "$program"
  ${before:+game before "$before"}
EOF
for peer in "${peers[@]}"; do
  printf '  run %q %s\n' "${peer%%=*}" "${peer#*=}" >>"$work/rounds.sh"
done
echo "done" >>"$work/rounds.sh"

xvfb-run -a -s "-screen 0 1280x720x24" bash "$work/rounds.sh" | tee "$work/results.txt" >&2
python3 - "$work/results.txt" "$rounds" <<'EOF'
import statistics, sys
rows = {}
for line in open(sys.argv[1]):
    label, *pairs = line.split()
    if not pairs:
        continue
    rows.setdefault(label, []).append({k: float(v) for k, v in (p.split("=") for p in pairs)})
print(f"\nmedians of {sys.argv[2]} interleaved rounds, 1280x720 Xvfb, software OpenGL")
print(f"{'program':<18}{'maps':>5}{'destroys':>9}{'first paint ms':>16}{'idle CPU %':>12}"
      f"{'idle paints/s':>15}{'RSS MB':>9}{'PSS MB':>9}")
for label, runs in rows.items():
    m = lambda key: statistics.median(r[key] for r in runs)
    print(f"{label:<18}{m('maps'):>5.0f}{m('destroys'):>9.0f}{m('first_paint_ms'):>16.1f}"
          f"{m('idle_cpu_pct'):>12.2f}{m('idle_paints_per_s'):>15.2f}{m('rss_mb'):>9.1f}"
          f"{m('pss_mb'):>9.1f}")
EOF
