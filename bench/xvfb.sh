# Sourced by the benchmarks that run the game on a virtual display: a
# scratch folder in $work, Xvfb on a display number nobody uses in $display
# (screen XVFB_SCREEN, default 1920x1080x24), and on exit the game in
# $gamePid (when set) and Xvfb stopped and the folder removed.
work=$(mktemp -d)
xvfbPid=""
gamePid=""
cleanup() {
    [ -n "$gamePid" ] && kill "$gamePid" 2>/dev/null || true
    [ -n "$xvfbPid" ] && kill "$xvfbPid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

display=91
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done
# -noreset: by default Xvfb starts itself over (its screens, fonts and
# keyboard map compiled anew) whenever its last client leaves, and a game
# started next waited for that before the display answered it, 45 to 60 ms
# of each run; a desktop's display, with its other clients, never does.
Xvfb ":$display" -screen 0 "${XVFB_SCREEN:-1920x1080x24}" -nolisten tcp -noreset >/dev/null 2>&1 &
xvfbPid=$!
sleep 1
