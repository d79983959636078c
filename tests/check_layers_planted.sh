#!/usr/bin/env bash
# The layer check against a small tree of three layers (foundation, app,
# settings), once clean and once per planted reach. Every planted upward
# reach must fail the check with a line naming the planting file; every
# downward or sideways use must pass.
set -uo pipefail
check="$(cd "$(dirname "$0")/.." && pwd)/scripts/check_layers.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

build_tree() {
  rm -rf "$tree"/*
  mkdir -p "$tree"/foundation "$tree"/app/sub "$tree"/settings/pages
  printf 'class Widget {\n};\n' > "$tree"/foundation/widget.h
  printf 'velmo_library(velmo_foundation SOURCES widget.h)\n' > "$tree"/foundation/CMakeLists.txt
  printf '#include "widget.h"\nclass Board : public Widget {\n};\n' > "$tree"/app/board.h
  printf 'struct SubPart {\n};\n' > "$tree"/app/sub/subpart.h
  printf 'velmo_library(velmo_app SOURCES board.h DEPENDS velmo_foundation)\n' > "$tree"/app/CMakeLists.txt
  printf '#include "../foundation/widget.h"\n#include <app/board.h>\n#include "pages/page.h"\nclass Hub {\n};\n' \
    > "$tree"/settings/hub.h
  printf '#include "widget.h"\nclass Board;\nclass HubPage {\n};\n' > "$tree"/settings/pages/page.h
  printf 'velmo_library(velmo_settings SOURCES hub.h DEPENDS velmo_app velmo_foundation)\n' > "$tree"/settings/CMakeLists.txt
  # Same-layer and downward uses of every kind.
  printf '#include "sub/subpart.h"\n#include "../app/sub/subpart.h"\n#include <widget.h>\nclass Widget;\n' \
    > "$tree"/app/board.cpp
}

failures=0
expect() {   # expect pass|fail <label> <file to name on failure>
  local want=$1 label=$2 file=$3 out status
  out=$("$check" "$tree" 2>&1)
  status=$?
  if [ "$want" = pass ] && [ $status -ne 0 ]; then
    echo "FAIL $label: the check refused a clean tree:"; echo "$out"; failures=$((failures + 1))
  elif [ "$want" = fail ] && { [ $status -eq 0 ] || ! grep -q "$file" <<< "$out"; }; then
    echo "FAIL $label: the planted reach in $file passed:"; echo "$out"; failures=$((failures + 1))
  else
    echo "ok   $label"
  fi
}

build_tree
expect pass "clean tree" ""

# label | file planted in | line planted
plants=(
  'relative path up|foundation/widget.h|#include "../settings/hub.h"'
  'relative path through a sibling|foundation/widget.h|#include "../app/../settings/pages/page.h"'
  'path from the top|foundation/widget.h|#include "settings/hub.h"'
  'angle brackets with a path|foundation/widget.h|#include <settings/hub.h>'
  'angle brackets, bare name|foundation/widget.h|#include <hub.h>'
  'quoted bare name|app/board.h|#include "page.h"'
  'forward declaration|foundation/widget.h|class Hub;'
  'forward declaration of a struct|foundation/widget.h|struct SubPart;'
  'library dependency|foundation/CMakeLists.txt|target_link_libraries(velmo_foundation PUBLIC velmo_app)'
)
for row in "${plants[@]}"; do
  IFS='|' read -r label file text <<< "$row"
  build_tree
  printf '%s\n' "$text" >> "$tree/$file"
  expect fail "$label" "$file"
done

[ $failures -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
