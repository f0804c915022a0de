#!/usr/bin/env bash
# run.sh on a machine without a display (ox_run_under_xvfb of scripts/common.sh): its line names the
# display the program runs on, that Ctrl+C ends it and the command that takes a picture of it; that
# command, run while the program runs, writes the picture of the whole screen; the program's status
# comes back, and the X server ends with the program.
# Usage: check_run_under_xvfb.sh <screenshot tool>
set -euo pipefail
source "$(dirname "$0")/../../scripts/common.sh"
tool=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
unset DISPLAY WAYLAND_DISPLAY

fail() {
    echo "FAIL: $*" >&2
    cat "$folder/out" >&2 || true
    exit 1
}

# The program runs the picture command as the line gives it, in its folder, and ends with status 3.
program="$folder/program.sh"
cat > "$program" << 'PROGRAM'
#!/usr/bin/env bash
set -eu
cd "$1"
echo "$DISPLAY" > seen
command=$(sed -n 's/.*a picture of its screen: //p' out)
eval "$command" > picture.log 2>&1
exit 3
PROGRAM
chmod +x "$program"

status=0
ox_run_under_xvfb "$tool" "$program" "$folder" > "$folder/out" || status=$?
[ "$status" -eq 3 ] || fail "the program's status 3 came back as $status"

line=$(grep '^== no display' "$folder/out") || fail "no line about the missing display"
display=$(cat "$folder/seen")
[[ "$display" =~ ^:[0-9]+$ ]] || fail "the program ran on display '$display'"
case "$line" in
*"on display $display,"*"Ctrl+C ends it"*"DISPLAY=$display $tool --screen "*) ;;
*) fail "the line does not name display $display, Ctrl+C and the picture command: $line" ;;
esac

# The picture: a PNG of the server's whole 1920 x 1080 screen.
[ -s "$folder/oxtablet.png" ] || fail "no picture: $(cat "$folder/picture.log")"
signature=$(od -An -tx1 -N8 "$folder/oxtablet.png" | tr -d ' \n')
[ "$signature" = 89504e470d0a1a0a ] || fail "the picture is no PNG"
size=$(od -An -tu1 -j16 -N8 "$folder/oxtablet.png" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4 "x" $5*16777216 + $6*65536 + $7*256 + $8 }')
[ "$size" = 1920x1080 ] || fail "the picture is $size, not the screen's 1920x1080"

# The server has ended: its lock file is gone.
[ ! -e "/tmp/.X${display#:}-lock" ] || fail "the X server of $display still runs"
echo "ok: $line"
