#!/usr/bin/env bash
# Fails when a folder includes a folder above it or another program's folder. Each folder may
# include itself and the folders listed for it here; tests, benchmarks and fuzz targets may
# include anything.
set -euo pipefail
cd "$(dirname "$0")/.."

shared="common platform controls"
accounting_low="accounting/model accounting/files"
declare -A allowed=(
  [common]=""
  [platform]="common"
  [controls]="common platform"
  [calculator/engine]="common platform"
  [csveditor/data]="common platform"
  [calculator/ui]="$shared calculator/engine"
  [csveditor/ui]="$shared csveditor/data"
  [accounting/model]="common platform"
  [accounting/files]="common platform accounting/model"
  [accounting/print]="$shared $accounting_low"
  [accounting/dialogs]="$shared $accounting_low accounting/print"
  [accounting/ledgers]="$shared $accounting_low accounting/print accounting/dialogs"
  [accounting/statements]="$shared $accounting_low accounting/print accounting/dialogs accounting/ledgers"
  [accounting/ledgers/outputs]="$shared $accounting_low accounting/ledgers"
  [accounting/statements/outputs]="$shared $accounting_low accounting/ledgers accounting/statements
                                   accounting/ledgers/outputs"
  [accounting/ledgers/windows]="$shared $accounting_low accounting/print accounting/dialogs accounting/ledgers
                                accounting/ledgers/outputs"
  [accounting/statements/windows]="$shared $accounting_low accounting/print accounting/dialogs accounting/ledgers
                                   accounting/ledgers/outputs accounting/ledgers/windows accounting/statements
                                   accounting/statements/outputs"
  [accounting/ui]="$shared $accounting_low accounting/print accounting/dialogs accounting/ledgers
                   accounting/statements accounting/ledgers/outputs accounting/statements/outputs
                   accounting/ledgers/windows accounting/statements/windows calculator/engine calculator/ui"
  [apps/Calvorn]="$shared accounting/model accounting/files accounting/print accounting/dialogs
                  accounting/ledgers accounting/statements accounting/ledgers/outputs accounting/statements/outputs
                  accounting/ledgers/windows accounting/statements/windows accounting/ui calculator/engine
                  calculator/ui"
  [apps/Quorvel]="$shared calculator/engine calculator/ui"
  [apps/Varnok]="$shared csveditor/data csveditor/ui"
)

# The library folder an include names, the longest listed one that holds it:
# "accounting/model/Project.h" -> accounting/model.
folder_of() {
  local path=$1 best=""
  for f in "${!allowed[@]}"; do
    case "$path" in "$f"/*) [ ${#f} -gt ${#best} ] && best=$f ;; esac
  done
  echo "${best:-${path%%/*}}"
}

faults=0
for folder in "${!allowed[@]}"; do
  [ -d "$folder" ] || continue
  while IFS=: read -r file line include; do
    target=$(folder_of "$include")
    [ "$target" = "$folder" ] && continue
    case " $(echo ${allowed[$folder]}) " in *" $target "*) continue ;; esac
    echo "$file:$line: $folder may not include \"$include\" ($target is not below it)"
    faults=$((faults + 1))
  done < <(find "$folder" -maxdepth 1 \( -name '*.cpp' -o -name '*.h' \) -print0 |
             xargs -0 -r grep -HnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+/[^"]+"' |
             sed -E 's/:[[:space:]]*#[[:space:]]*include[[:space:]]*"/:/; s/"$//')
done
# Folders nobody listed would escape the check.
for dir in */*/ */*/*/; do
  dir=${dir%/}
  case "$dir" in tests/*|bench/*|fuzz/*|build/*|scripts/*|cmake/*|.*) continue ;; esac
  [ -n "${allowed[$dir]+x}" ] && continue
  compgen -G "$dir/*.cpp" >/dev/null || compgen -G "$dir/*.h" >/dev/null || continue
  echo "$dir: a source folder without a place in the layering; add it to scripts/check-layering.sh"
  faults=$((faults + 1))
done
if [ "$faults" -ne 0 ]; then
  echo "layering check: $faults include(s) point upwards or across programs" >&2
  exit 1
fi
echo "layering check: every include points downwards"
