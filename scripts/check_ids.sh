#!/bin/bash
# Fails, listing the places, when a resource id (a string, command, dialog,
# menu or control id: IDS_, IDP_, ID_, IDM_, IDD_, IDR_, IDW_, IDC_) is
# defined outside the resource headers, when a program's headers define one
# name twice, or when they give one value of a kind two names. Controls may
# share a value: each belongs to its own dialog.
cd "${1:-$(dirname "$0")/..}" || exit 2

# The resource headers of each program: its own, those of the libraries whose
# dialogs and texts its resource files carry, and the framework's.
declare -A programs=(
    [jedesk]="app/res/resource.h jedesk/res/resource.h dictools/res/resource.h grammar/res/resource.h
              editor/zedit/zedit_strings.h platform/mfc/afxres.h"
    [ejdesk]="app/res/resource.h ejdesk/res/resource.h dictools/res/resource.h grammar/res/resource.h
              editor/zedit/zedit_strings.h platform/mfc/afxres.h"
    [morvsrv]="server/morvsrv/res/resource.h platform/mfc/afxres.h"
    # The platform's own dialog built in memory (the HTTP credential prompt).
    [platform]="platform/net/auth_dialog.h platform/mfc/afxres.h"
)
id='\bID[A-Z]?_[A-Z0-9_]+(\[\])? *= *[0-9{]'
status=0

headers=$(printf '%s\n' ${programs[@]} | sort -u)
folders=$(ls -d platform editor dict engine server dictools grammar gcheck app jedesk ejdesk jesrv browser 2>/dev/null)
outside=$(grep -rnE --include='*.h' --include='*.cpp' "$id" $folders | grep -vF -f <(sed 's/$/:/' <<<"$headers"))
if [ -n "$outside" ]; then
    echo "ids defined outside the resource headers ($(tr '\n' ' ' <<<"$headers")):"
    sed 's/^/  /' <<<"$outside"
    status=1
fi

for program in "${!programs[@]}"; do
    # file name kind value, one line per definition
    defs=$(grep -noE "$id[^;,]*" ${programs[$program]} |
        sed -E 's/^([^:]+):[0-9]+:((ID[A-Z]?)_[A-Z0-9_]+)(\[\])? *= *(.*)$/\1 \2 \3 \5/' |
        sed -E 's/ IDP / IDS /; s/ IDM / ID /')
    for n in $(awk '{print $2}' <<<"$defs" | sort | uniq -d); do
        echo "$program: id $n is defined more than once:"
        awk -v n="$n" '$2 == n {print "  " $1 " = " $4}' <<<"$defs"
        status=1
    done
    shared=$(awk '$3 != "IDC" {print $3 " " $4}' <<<"$defs" | sort | uniq -d)
    while read -r kind value; do
        [ -z "$kind" ] && continue
        names=$(awk -v k="$kind" -v v="$value" '$3 == k && $4 == v {print $2}' <<<"$defs" | sort -u)
        if [ "$(wc -l <<<"$names")" -gt 1 ]; then
            echo "$program: value $value has more than one name:"
            awk -v k="$kind" -v v="$value" '$3 == k && $4 == v {print "  " $1 " " $2}' <<<"$defs"
            status=1
        fi
    done <<<"$shared"
done
exit $status
