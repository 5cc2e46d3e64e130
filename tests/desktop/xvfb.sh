# Sourced by the window tests: starts a virtual X server (Xvfb, 1280x720x24)
# for the test's work folder $work, and runs programs on it with Mesa's
# software OpenGL and no sound device.
#
# Xvfb picks a free display itself (-displayfd) rather than through
# xvfb-run -a, whose guess of a free number races with other test runs.
# An X server resets when its last client leaves, and refuses connections
# while it resets (for long on a loaded machine): -noreset keeps it up
# between the runs of one test. Should a connection still be refused, the
# game exits with 3 (no window) and the run is tried again.

start_xvfb() {
    command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }
    Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset >"$work/display" 2>"$work/xvfb.log" &
    server=$!
    trap 'kill $server 2>/dev/null; rm -rf "$work"' EXIT
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
}

# in_window COMMAND...: its exit status; up to three tries while it finds no window.
in_window() {
    tries=0
    while :; do
        status=0
        DISPLAY=:$(head -n 1 "$work/display") LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy "$@" || status=$?
        tries=$((tries + 1))
        [ "$status" -eq 3 ] && [ "$tries" -lt 3 ] || return "$status"
        echo "no window on try $tries; trying again" >&2
        sleep 1
    done
}
