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
  [accounting/ui]="$shared $accounting_low accounting/print accounting/dialogs accounting/ledgers
                   accounting/statements calculator/engine calculator/ui"
  [apps/Calvorn]="$shared accounting/model accounting/files accounting/print accounting/dialogs
                  accounting/ledgers accounting/statements accounting/ui calculator/engine calculator/ui"
  [apps/Quorvel]="$shared calculator/engine calculator/ui"
  [apps/Varnok]="$shared csveditor/data csveditor/ui"
)

# The library folder an include names: "accounting/model/Project.h" -> accounting/model.
folder_of() {
  local path=$1
  for f in "${!allowed[@]}"; do
    case "$path" in "$f"/*) echo "$f"; return ;; esac
  done
  echo "${path%%/*}"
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
  done < <(grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+/[^"]+"' "$folder" \
             --include='*.cpp' --include='*.h' | sed -E 's/:[[:space:]]*#[[:space:]]*include[[:space:]]*"/:/; s/"$//')
done
# Folders nobody listed would escape the check.
for dir in */*/ apps/*/; do
  dir=${dir%/}
  case "$dir" in tests/*|bench/*|fuzz/*|build/*|scripts/*|cmake/*|.*) continue ;; esac
  top=${dir%%/*}
  [ -n "${allowed[$top]+x}" ] && continue
  [ -n "${allowed[$dir]+x}" ] && continue
  ls "$dir"/*.cpp "$dir"/*.h >/dev/null 2>&1 || continue
  echo "$dir: a source folder without a place in the layering; add it to scripts/check-layering.sh"
  faults=$((faults + 1))
done
if [ "$faults" -ne 0 ]; then
  echo "layering check: $faults include(s) point upwards or across programs" >&2
  exit 1
fi
echo "layering check: every include points downwards"
