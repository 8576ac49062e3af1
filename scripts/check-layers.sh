#!/usr/bin/env bash
# Checks that includes follow the layers of ARCHITECTURE.md:
#   app/ -> areas -> shared/ -> printing/ -> invoices/ -> storage/ + platform/
# (areas: customers/ articles/ queries/ tools/ summaries/ and any new one;
# shared/ holds the window designs several areas follow).
# Below app/, only app/Servizi.h may be included from app/. Plain logic
# (storage/ and every core/ folder) includes only plain logic and no Qt module
# but QtCore.
set -uo pipefail
src=${1:-$(dirname "$0")/../src}
cd "$src" || exit 2
status=0
refuse() {
    echo "layer: $1 includes $2 ($3)"
    status=1
}
while IFS= read -r file; do
    dir=${file%%/*}
    case "$file" in
    storage/* | */core/*)
        # The core library links QtCore only, but the system's Qt folder
        # holds every module: a header named through its module's folder
        # would compile there. Refuse it.
        while IFS= read -r inc; do
            refuse "$file" "<$inc>" "plain logic uses QtCore only"
        done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*<\(Qt\(Widgets\|Gui\|PrintSupport\|Test\|Network\|Svg\)\/[^>]*\)>.*/\1/p' "$file")
        ;;
    esac
    while IFS= read -r inc; do
        target=${inc%%/*}
        [ "$target" = "$inc" ] && continue # not one of ours
        case "$file" in
        storage/* | */core/*)
            case "$inc" in
            storage/* | */core/*) ;;
            *) refuse "$file" "$inc" "plain logic includes only plain logic" ;;
            esac
            continue
            ;;
        esac
        [ "$target" = "$dir" ] && continue
        case "$dir" in
        app) ;;
        storage) refuse "$file" "$inc" "storage/ is below every area" ;;
        platform)
            case "$target" in
            storage) ;;
            *) refuse "$file" "$inc" "platform/ includes only platform/ and storage/" ;;
            esac
            ;;
        invoices)
            case "$inc" in
            storage/* | platform/* | app/Servizi.h) ;;
            *) refuse "$file" "$inc" "invoices/ uses storage/, platform/ and app/Servizi.h" ;;
            esac
            ;;
        shared)
            case "$inc" in
            printing/* | invoices/* | storage/* | platform/* | app/Servizi.h) ;;
            *) refuse "$file" "$inc" "shared/ uses printing/, invoices/, storage/, platform/ and app/Servizi.h" ;;
            esac
            ;;
        printing)
            case "$inc" in
            invoices/* | storage/* | platform/* | app/Servizi.h) ;;
            *) refuse "$file" "$inc" "printing/ uses invoices/, storage/, platform/ and app/Servizi.h" ;;
            esac
            ;;
        *)
            case "$inc" in
            shared/* | printing/* | invoices/* | storage/* | platform/* | app/Servizi.h) ;;
            *) refuse "$file" "$inc" "an area uses shared/, printing/, invoices/, storage/, platform/ and app/Servizi.h, never another area" ;;
            esac
            ;;
        esac
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's#^\./##' | sort)
[ $status -eq 0 ] && echo "layers: every include points down"
exit $status
