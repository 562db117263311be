# Sourced by the install and package tests (which define fail): plays a
# script with an installed program on a machine with no display and no
# overrides, and fails unless it ends with status 0 and says nothing.
#   play_script WHAT PROGRAM DATA_FOLDER SCRIPT WORK_FOLDER
play_script() {
  local what="$1" program="$2" data="$3" script="$4" work="$5" status=0
  env -u TARVIO_APP_DIR -u TARVIO_DATA_DIR -u DISPLAY -u WAYLAND_DISPLAY \
    "$program" --data-dir "$data" --script "$script" \
    > "$work/out.txt" 2> "$work/err.txt" || status=$?
  [ "$status" -eq 0 ] || fail "the $what program ended with status $status: $(cat "$work/err.txt")"
  [ ! -s "$work/err.txt" ] || fail "the $what program complained: $(cat "$work/err.txt")"
}
