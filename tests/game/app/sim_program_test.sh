#!/usr/bin/env bash
# The built tarvio-sim as a batch scheduler runs it: exit codes, a one-line
# reason on a bad option, JSON on stdout, nothing on stderr when it is not a
# terminal. Usage: sim_program_test.sh TARVIO_SIM
set -euo pipefail

sim="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "tarvio-sim test: $*" >&2; exit 1; }

status=0
"$sim" --matches 20 --seed 2 --json > "$tmp/out.json" 2> "$tmp/err.txt" || status=$?
[ "$status" -eq 0 ] || fail "a run ended with status $status"
[ ! -s "$tmp/err.txt" ] || fail "a run wrote to stderr: $(cat "$tmp/err.txt")"
python3 -c 'import json, sys; d = json.load(open(sys.argv[1])); assert d["played"] == 20 and len(d["seats"]) == 4' \
  "$tmp/out.json" || fail "the JSON summary is not what it should be"

for bad in "--matches 0" "--player nobody" "--shard 3/2" "--frobnicate"; do
  status=0
  # shellcheck disable=SC2086
  "$sim" $bad > "$tmp/out.txt" 2> "$tmp/err.txt" || status=$?
  [ "$status" -eq 2 ] || fail "'$bad' ended with status $status, not 2"
  [ "$(wc -l < "$tmp/err.txt")" -eq 1 ] || fail "'$bad' did not give a one-line reason"
  [ ! -s "$tmp/out.txt" ] || fail "'$bad' printed a summary"
done

"$sim" --version | grep -q '^tarvio-sim ' || fail "--version does not name the program"
echo "tarvio-sim test: passed"
