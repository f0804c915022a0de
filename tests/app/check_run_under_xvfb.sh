#!/usr/bin/env bash
# run.sh on a machine without a display (ox_run_under_xvfb of scripts/common.sh): its line names the
# display the program runs on, that Ctrl+C ends it and the command that takes a picture of it; that
# command, run while the program runs, writes the picture of the whole screen; the program's status
# comes back, and the X server ends with the program. The server takes only clients with its cookie:
# the same picture tool without the cookie, or with another one, is refused, and the authority file
# is this user's alone. The start prints its line only (nothing that reads as an error). Ctrl+C (to
# the process group, as a terminal sends it), TERM or HUP while the server starts leave neither the
# server nor the private folder, and the shell ends by that signal.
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
# Before that, the picture tool tries the display without the cookie (an empty authority file) and with
# a cookie of its own; each try's status goes to a file.
cat > "$program" << 'PROGRAM'
#!/usr/bin/env bash
set -eu
cd "$1"
exec 2> program.err
tool=$2
echo "$DISPLAY" > seen
echo "${XAUTHORITY:-}" > seen-authority
if [ -n "${XAUTHORITY:-}" ]; then
    stat -c '%a' "$XAUTHORITY" "$(dirname "$XAUTHORITY")" | tr '\n' ' ' > seen-modes
fi
: > empty-authority
echo "ffff 0000  0000  0012 4d49542d4d414749432d434f4f4b49452d31  0010 0123456789abcdef0123456789abcdef" |
    xauth -q -f other-authority nmerge -
for try in empty other; do
    status=0
    XAUTHORITY=$PWD/$try-authority QT_QPA_PLATFORM=xcb "$tool" --screen "refused-$try.png" > "refused-$try.log" 2>&1 ||
        status=$?
    echo $status > "refused-$try.status"
done
command=$(sed -n 's/.*a picture of its screen: //p' out)
eval "$command" > picture.log 2>&1
exit 3
PROGRAM
chmod +x "$program"

status=0
ox_run_under_xvfb "$tool" "$program" "$folder" "$tool" > "$folder/out" 2>&1 || status=$?
[ "$status" -eq 3 ] || fail "the program's status 3 came back as $status"
# Nothing but the line about the display: no message of xauth about the file it writes.
! grep -v '^== no display' "$folder/out" > /dev/null || fail "the start printed more than its line"

# Without the cookie, or with another one, the server refuses the client: no picture.
for try in empty other; do
    [ "$(cat "$folder/refused-$try.status")" != 0 ] && [ ! -e "$folder/refused-$try.png" ] ||
        fail "a client with the $try authority was let in: $(cat "$folder/refused-$try.log")"
done

line=$(grep '^== no display' "$folder/out") || fail "no line about the missing display"
display=$(cat "$folder/seen")
[[ "$display" =~ ^:[0-9]+$ ]] || fail "the program ran on display '$display'"
authority=$(cat "$folder/seen-authority")
[ -n "$authority" ] || fail "the program ran without XAUTHORITY"
case "$line" in
*"on display $display,"*"Ctrl+C ends it"*"XAUTHORITY=$authority DISPLAY=$display $tool --screen "*) ;;
*) fail "the line does not name display $display, Ctrl+C and the picture command with the cookie: $line" ;;
esac

modes=$(cat "$folder/seen-modes" 2> /dev/null || true)
[ "$modes" = "600 700 " ] || fail "the authority file and its folder are not this user's alone: $modes"

# The picture: a PNG of the server's whole 1920 x 1080 screen.
[ -s "$folder/oxtablet.png" ] || fail "no picture: $(cat "$folder/picture.log")"
signature=$(od -An -tx1 -N8 "$folder/oxtablet.png" | tr -d ' \n')
[ "$signature" = 89504e470d0a1a0a ] || fail "the picture is no PNG"
size=$(od -An -tu1 -j16 -N8 "$folder/oxtablet.png" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4 "x" $5*16777216 + $6*65536 + $7*256 + $8 }')
[ "$size" = 1920x1080 ] || fail "the picture is $size, not the screen's 1920x1080"

# The server has ended: its lock file is gone, and so is the authority file.
[ ! -e "/tmp/.X${display#:}-lock" ] || fail "the X server of $display still runs"
[ ! -e "$authority" ] || fail "the authority file $authority is left behind"

# A signal while the server starts. The stand-in Xvfb (first in PATH) says its process number and
# stays, ignoring Ctrl+C as a background job of a script does, until it is ended; the signal is sent
# once it runs. Ctrl+C goes to the whole process group; TERM and HUP to the shell alone.
mkdir "$folder/bin"
cat > "$folder/bin/Xvfb" << 'XVFB'
#!/usr/bin/env bash
echo $$ > "$OX_TEST_XVFB_PID.new"
mv "$OX_TEST_XVFB_PID.new" "$OX_TEST_XVFB_PID"
exec sleep 300
XVFB
chmod +x "$folder/bin/Xvfb"
for signal in INT:130:group TERM:143:shell HUP:129:shell; do
    IFS=: read -r name expected target <<< "$signal"
    case_folder="$folder/$name"
    mkdir -p "$case_folder/tmp"
    set -m # the runner in a process group of its own, with Ctrl+C not ignored, as a terminal starts it
    PATH="$folder/bin:$PATH" TMPDIR="$case_folder/tmp" OX_TEST_XVFB_PID="$case_folder/xvfb.pid" \
        bash -c 'source "$1/scripts/common.sh"; ox_run_under_xvfb "$2" "$3"' runner "$OX_ROOT" "$tool" /bin/true \
        > "$case_folder/out" 2>&1 &
    runner=$!
    set +m
    until [ -s "$case_folder/xvfb.pid" ]; do
        kill -0 "$runner" 2> /dev/null || fail "$name: the runner ended before the server started: $(cat "$case_folder/out")"
        sleep 0.05
    done
    server=$(cat "$case_folder/xvfb.pid")
    if [ "$target" = group ]; then
        kill -s "$name" -- "-$runner"
    else
        kill -s "$name" "$runner"
    fi
    status=0
    wait "$runner" || status=$?
    [ "$status" -eq "$expected" ] || fail "$name while the server starts: status $status, not $expected"
    left=$(ls -A "$case_folder/tmp")
    [ -z "$left" ] || fail "$name while the server starts left the folder $left"
    if kill -0 "$server" 2> /dev/null; then
        kill "$server"
        fail "$name while the server starts left the server running"
    fi
done
echo "ok: $line"
