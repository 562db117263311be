#!/usr/bin/env bash
# Whole-process probes of the game against hostile files and signals: each
# one prepares a data folder (or an installation) as an attacker or a broken
# disk would leave it, runs the program, and prints what a user feels:
# launch to first frame, peak memory, the exit status, how long it took to
# end after a signal, the bytes it wrote on standard error.
#   bench/run_hostile_probes.sh [path/to/tarvio]   (the build's by default)
# Window probes run under a virtual X server of 1920x1080 (xvfb-run).
set -euo pipefail
cd "$(dirname "$0")/.."
program="$(realpath "${1:-build/tarvio}")"
app="$(dirname "$program")"
[ -x "$program" ] || { echo "no program at $program; build first" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# probe NAME SIGNAL DELAY_MS ARGS...: runs the program once with timings on.
probe() {
  local name="$1" signal="$2" delay="$3"
  shift 3
  python3 - "$name" "$signal" "$delay" "$program" "$app" "$@" <<'PY'
import os, re, select, signal, subprocess, sys, time
name, sig, delay, program, app, *args = sys.argv[1:]
env = dict(os.environ, TARVIO_TIMINGS="1", SDL_AUDIODRIVER="dummy", TARVIO_APP_DIR=app)
start = time.monotonic_ns()
p = subprocess.Popen(["/usr/bin/time", "-f", "RSSKB=%M", program] + args, env=env,
                     stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
err, first, sent = b"", None, None
deadline = time.monotonic() + 300
while time.monotonic() < deadline:
    ready, _, _ = select.select([p.stderr], [], [], 0.2)
    if not ready:
        continue
    chunk = os.read(p.stderr.fileno(), 1 << 20)
    if not chunk:
        break
    err += chunk
    m = re.search(rb"first-frame-monotonic-ns=(\d+)", err)
    if m and first is None:
        first = (int(m.group(1)) - start) / 1e6
        if sig != "none":
            time.sleep(int(delay) / 1000)
            for child in subprocess.run(["pgrep", "-P", str(p.pid)], capture_output=True,
                                        text=True).stdout.split():
                os.kill(int(child), getattr(signal, sig))
            sent = time.monotonic()
else:
    for child in subprocess.run(["pgrep", "-P", str(p.pid)], capture_output=True,
                                text=True).stdout.split():
        os.kill(int(child), signal.SIGKILL)
status = p.wait()
ended = time.monotonic()
rss = re.findall(rb"RSSKB=(\d+)", err)
shown = lambda v, unit: "-" if v is None else f"{v:.0f} {unit}"
print(f"{name:<34} first frame {shown(first, 'ms'):>9}  peak {shown(int(rss[-1]) / 1024 if rss else None, 'MB'):>8}"
      f"  exit {status:>3}  end after signal {shown((ended - sent) * 1000 if sent else None, 'ms'):>9}"
      f"  stderr {len(err)} B")
PY
}

window() { SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1920x1080x24" bash -c "$(declare -f probe); program='$program' app='$app' probe $*"; }

echo "probes of $program"
echo "wait 3600" > "$work/wait.script"

mkdir -p "$work/brackets" && python3 -c "open('$work/brackets/window.json','w').write('['*(64<<20))"
window "'window.json of 64 MiB of ['" SIGTERM 0 --data-dir "$work/brackets"

mkdir -p "$work/huge" && echo '{"width":16384,"height":16384,"fullscreen":false}' > "$work/huge/window.json"
window "'window.json 16384x16384'" SIGTERM 0 --data-dir "$work/huge"
echo "  saved back: $(tr -d ' \n' < "$work/huge/window.json")"

mkdir -p "$work/reminders" "$work/bin"
printf '#!/bin/sh\necho x >> %s/notified\n' "$work" > "$work/bin/notify-send" && chmod +x "$work/bin/notify-send"
python3 - "$work/reminders/reminders.json" <<'PY'
import datetime, json, sys
now = datetime.datetime.now() - datetime.datetime(1, 1, 1)
due = (now.days * 86400 + now.seconds + 1) * 10**7
entries = [{"title": "t", "message": "m%d" % i, "due": due} for i in range(10000)]
open(sys.argv[1], "w").write(json.dumps({"version": 1, "reminders": entries}, separators=(",", ":")))
PY
PATH="$work/bin:$PATH" window "'10,000 reminders due at once'" SIGTERM 8000 --data-dir "$work/reminders"
echo "  notifications shown: $(cat "$work/notified" 2>/dev/null | wc -l)"

probe "SIGTERM to a script waiting 3600 s" SIGTERM 0 --data-dir "$work/term" --script "$work/wait.script"
probe "SIGINT to a script waiting 3600 s" SIGINT 0 --data-dir "$work/int" --script "$work/wait.script"

python3 -c "open('$work/long.script','w').write('x'*(60<<20) + '\x1b[2J\x07 1\n')"
probe "a script line of 60 MiB" none 0 --data-dir "$work/long" --script "$work/long.script"

ln -s /dev/full "$work/full.png" && mkfifo "$work/fifo.png"
printf 'wait 0.1\nshot %s/full.png\n' "$work" > "$work/full.script"
printf 'wait 0.1\nshot %s/fifo.png\n' "$work" > "$work/fifo.script"
probe "shot to a link to /dev/full" none 0 --data-dir "$work/full" --script "$work/full.script"
probe "shot to a FIFO" none 0 --data-dir "$work/fifo" --script "$work/fifo.script"

# An installation with 64 KiB zeroed inside its largest bundle.
mkdir -p "$work/install/StreamingAssets"
cp "$app"/StreamingAssets/* "$work/install/StreamingAssets/"
largest="$(ls -S "$work"/install/StreamingAssets/*.up | head -1)"
python3 -c "
p='$largest'; d=bytearray(open(p,'rb').read()); m=len(d)//2; d[m:m+65536]=bytes(65536); open(p,'wb').write(d)"
printf 'wait 4\nquit\n' > "$work/four.script"
app="$work/install" probe "a bundle zeroed inside" none 0 --data-dir "$work/zeroed" --script "$work/four.script"
