#!/bin/bash
# Fails when a string or command id of the editors' resources is defined
# twice: one name in two places, or one value under two names.
cd "${1:-$(dirname "$0")/..}" || exit 2
defs=$(grep -rnoE --include='*.h' --include='*.cpp' \
    '\b(IDS|ID)_[A-Z0-9_]+ = [0-9]+' platform editor dictools grammar gcheck app jedesk |
    grep -v '^platform/mfc/afxres.h' | sed -E 's/^([^:]+):[0-9]+:([A-Z0-9_]+) = ([0-9]+)$/\1 \2 \3/')
status=0
names=$(awk '{print $2}' <<<"$defs" | sort | uniq -d)
for n in $names; do echo "id $n is defined more than once:"; awk -v n="$n" '$2 == n {print "  " $1 " = " $3}' <<<"$defs"; status=1; done
values=$(awk '{print $3}' <<<"$defs" | sort | uniq -d)
for v in $values; do
    if [ "$(awk -v v="$v" '$3 == v {print $2}' <<<"$defs" | sort -u | wc -l)" -gt 1 ]; then
        echo "value $v has more than one name:"; awk -v v="$v" '$3 == v {print "  " $1 " " $2}' <<<"$defs"; status=1
    fi
done
exit $status
