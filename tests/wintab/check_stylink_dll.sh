#!/usr/bin/env bash
# check_stylink_dll.sh <objdump> <Stylink.dll>: the DLL's export directory carries the Wintab 1.4 names
# at their ordinals (base 1, 1203 ordinals, the unnamed ones empty) and it imports Windows system
# libraries only.
set -euo pipefail
objdump=$1
dll=$2

expected="1 GetVersion
20 WTInfoA
21 WTOpenA
22 WTClose
23 WTPacketsGet
24 WTPacket
40 WTEnable
41 WTOverlap
60 WTConfig
61 WTGetA
62 WTSetA
63 WTExtGet
64 WTExtSet
65 WTSave
66 WTRestore
80 WTPacketsPeek
81 WTDataGet
82 WTDataPeek
84 WTQueueSizeGet
85 WTQueueSizeSet
100 WTMgrOpen
101 WTMgrClose
120 WTMgrContextEnum
121 WTMgrContextOwner
122 WTMgrDefContext
140 WTMgrDeviceConfig
180 WTMgrExt
181 WTMgrCsrEnable
182 WTMgrCsrButtonMap
183 WTMgrCsrPressureBtnMarks
184 WTMgrCsrPressureResponse
185 WTMgrCsrExt
200 WTQueuePacketsEx
201 WTMgrCsrPressureBtnMarksEx
202 WTMgrConfigReplaceExA
203 WTMgrPacketHookExA
204 WTMgrPacketUnhook
205 WTMgrPacketHookNext
206 WTMgrDefContextEx
1020 WTInfoW
1021 WTOpenW
1061 WTGetW
1062 WTSetW
1202 WTMgrConfigReplaceExW
1203 WTMgrPacketHookExW"
allowed="ADVAPI32.dll KERNEL32.dll msvcrt.dll USER32.dll VERSION.dll WTSAPI32.dll"

dump=$("$objdump" -p "$dll")
fail() {
    echo "Stylink.dll: $*" >&2
    exit 1
}

grep -Eq '^Name[[:space:]]+[0-9a-f]+ Stylink\.dll$' <<<"$dump" || fail "export directory not named Stylink.dll"
grep -Eq '^Ordinal Base[[:space:]]+1$' <<<"$dump" || fail "ordinal base is not 1"
grep -Eq 'Export Address Table[[:space:]]+0*4b3$' <<<"$dump" || fail "not 1203 ordinals"

# Named exports: "[index] name" in the name table, ordinal = index + base.
named=$(sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$dump" |
    sed -n 's/^[[:space:]]*\[[[:space:]]*\([0-9]*\)\] \(.*\)$/\1 \2/p' | awk '{print $1 + 1, $2}' | sort -n)
[ "$named" = "$expected" ] || fail "named exports differ:
$(diff <(echo "$expected") <(echo "$named") || true)"

# Only the named ordinals have an address; every other one is empty.
addresses=$(sed -n '/^Export Address Table -- Ordinal Base/,/^$/p' <<<"$dump" | grep -c 'Export RVA' || true)
[ "$addresses" -eq 45 ] || fail "$addresses ordinals have an address, expected 45"

imports=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$dump" | sort -u)
for library in $imports; do
    case " $allowed " in
    *" $library "*) ;;
    *) fail "imports $library" ;;
    esac
done
echo "Stylink.dll: 45 named exports at the Wintab ordinals of 1203; imports $(echo $imports)"
