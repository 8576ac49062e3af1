#!/usr/bin/env bash
# Checks that includes follow the layers of ARCHITECTURE.md:
#   app/ -> areas -> shared/ -> printing/ -> invoices/ -> storage/ + platform/
# (areas: customers/ articles/ queries/ tools/ summaries/ and any new one;
# shared/ holds the window designs several areas follow).
# Nothing below app/ includes a header of app/. Plain logic (storage/ and every
# core/ folder) includes only plain logic and no Qt module but QtCore.
# Runs as a step of the build (the core library waits for it) and as the
# Layers test. Usage: check-layers.sh [SOURCE_FOLDER [STAMP_FILE]]; the stamp
# file is written only when every include points down.
set -uo pipefail
src=${1:-$(dirname "$0")/../src}
stamp=${2:-}
cd "$src" || exit 2
[ -n "$stamp" ] && rm -f "$stamp"
status=0
refuse() {
    echo "layer: $1 includes $2 ($3)"
    status=1
}
# What a folder's files may include besides their own folder.
allowed() { # folder target
    case "$1" in
    app) return 0 ;;
    storage | platform) [[ $2 == storage || $2 == platform ]] ;;
    invoices) [[ $2 == storage || $2 == platform ]] ;;
    printing) [[ $2 == invoices || $2 == storage || $2 == platform ]] ;;
    shared) [[ $2 == printing || $2 == invoices || $2 == storage || $2 == platform ]] ;;
    *) [[ $2 == shared || $2 == printing || $2 == invoices || $2 == storage || $2 == platform ]] ;;
    esac
}
why() { # folder target
    if [ "$2" = app ]; then
        echo "app/ is the top layer: nothing below it includes it"
        return
    fi
    case "$1" in
    storage | platform) echo "storage/ and platform/ include only each other" ;;
    invoices) echo "invoices/ uses storage/ and platform/" ;;
    printing) echo "printing/ uses invoices/, storage/ and platform/" ;;
    shared) echo "shared/ uses printing/, invoices/, storage/ and platform/" ;;
    *) echo "an area uses shared/, printing/, invoices/, storage/ and platform/, never another area" ;;
    esac
}
include_re='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]*)[>"]'
while IFS= read -r line; do
    file=${line%%:*}
    [[ ${line#*:} =~ $include_re ]] || continue
    kind=${BASH_REMATCH[1]}
    inc=${BASH_REMATCH[2]}
    shown=$inc
    [ "$kind" = "<" ] && shown="<$inc>"
    dir=${file%%/*}
    plain=0
    case "$file" in storage/* | */core/*) plain=1 ;; esac
    if [ "$kind" = "<" ]; then
        # The core library links QtCore only, but the system's Qt folder holds
        # every module: a header named through its module's folder would
        # compile there. Refuse it.
        if [ $plain = 1 ] && [[ $inc =~ ^Qt[A-Za-z0-9]+/ ]] && [[ $inc != QtCore/* ]]; then
            refuse "$file" "<$inc>" "plain logic uses QtCore only"
        fi
        # A header of ours named by angle brackets (which the Rules test
        # refuses) is judged as any other include of ours.
        case "${inc%%/*}" in
        app | storage | platform | invoices | printing | shared) ;;
        *) [[ $inc == */* ]] && [ -d "${inc%%/*}" ] || continue ;;
        esac
    fi
    target=${inc%%/*}
    [ "$target" = "$inc" ] && continue # beside the file, not a folder of ours
    if [ $plain = 1 ]; then
        case "$inc" in
        storage/* | */core/*) ;;
        *)
            refuse "$file" "$shown" "plain logic includes only plain logic"
            continue
            ;;
        esac
    fi
    [ "$target" = "$dir" ] && continue
    allowed "$dir" "$target" || refuse "$file" "$shown" "$(why "$dir" "$target")"
done < <(find . \( -name '*.h' -o -name '*.cpp' \) -print | sed 's#^\./##' | sort |
    tr '\n' '\0' | xargs -0 -r grep -H -E '^[[:space:]]*#[[:space:]]*include')
if [ $status -eq 0 ]; then
    echo "layers: every include points down"
    [ -n "$stamp" ] && : >"$stamp"
fi
exit $status
