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
Xvfb ":$display" -screen 0 "${XVFB_SCREEN:-1920x1080x24}" -nolisten tcp >/dev/null 2>&1 &
xvfbPid=$!
sleep 1
