#!/usr/bin/env bash
# The input service's folders, lowest first: a folder includes only folders below it (and ipc/,
# driver/, config/), never the files at the top of service/. The *_linux.cpp stand-ins may also
# include simulation/, which meets everything below it. config/ includes nothing of service/.
# Prints every include that breaks the order; fails when there is one.
# Usage: check_layers.sh <project root>
set -euo pipefail
cd "$1"
layers=(base hid injection wintabserver displays pen apps actions simulation)

status=0
report() {
    if [ -n "$1" ]; then
        echo "$1" >&2
        status=1
    fi
}
for ((i = 0; i < ${#layers[@]}; i++)); do
    above=$(IFS='|'; echo "${layers[*]:i+1}")
    pattern="#include \"service/(${above:+($above)/|}[a-z_0-9]+\.h\")"
    report "$(grep -rnE "$pattern" "service/${layers[i]}" --include='*.h' --include='*.cpp' |
        grep -vE '_linux\.cpp:[0-9]+:#include "service/simulation/' || true)"
done
report "$(grep -rn '#include "service/' config || true)"
[ $status -eq 0 ] && echo "-- no folder of service/ includes a folder above it; config/ includes nothing of service/"
exit $status
