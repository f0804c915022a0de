#!/usr/bin/env bash
# The start-up of OXTablet.exe under Wine on an X server, with no tablet:
#   1. it starts, makes its data folders in the user's application data and shows the not-detected
#      notice (found by its title by a Windows program of the same window server);
#   2. with the notice closed, a second start hands over to the first and ends; the first, told so,
#      shows the notice again and keeps running.
# check_startup.sh <wine loader> <OXTablet.exe> <windowfinder.exe>; WINEPREFIX, WINEPATH and the Qt
# settings (WINEQT_*, which Wine hands the program as QT_*) come from the test's environment.
set -u
wine=$1
program=$2
finder=$3
notice="ORLIX Pen Tablet"
logs=$(mktemp -d)
first=

stopFirst() {
    if [ -n "$first" ]; then
        "$wine" taskkill /f /im OXTablet.exe > /dev/null 2>&1
        wait "$first" 2> /dev/null
        first=
    fi
}
trap 'stopFirst; rm -rf "$logs"' EXIT

fail() {
    echo "FAIL: $*"
    for log in "$logs"/*; do
        echo "---- $(basename "$log")"
        cat "$log"
    done
    exit 1
}

"$wine" "$program" > "$logs/first" 2>&1 &
first=$!
"$wine" "$finder" shown "$notice" > "$logs/finder-shown" 2>&1 || fail "the not-detected notice did not show"
for folder in conf conf/usr conf/app log; do
    found=("$WINEPREFIX"/drive_c/users/*/AppData/Roaming/OXTablet/V3/$folder)
    [ -d "${found[0]}" ] || fail "no data folder V3/$folder in the application data"
done
echo "-- started; the data folders are made and the not-detected notice shows"

"$wine" "$finder" close "$notice" > "$logs/finder-close" 2>&1 || fail "the notice did not close"
"$wine" "$program" > "$logs/second" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "the second start ended with $status"
kill -0 "$first" 2> /dev/null || fail "the first instance ended when the second started"
"$wine" "$finder" shown "$notice" > "$logs/finder-again" 2>&1 ||
    fail "the first instance did not show the notice again when the second started"
kill -0 "$first" 2> /dev/null || fail "the first instance ended"
echo "-- a second start handed over to the first and ended"
