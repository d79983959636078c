#!/usr/bin/env bash
# Fails when production code reads JSON with jsoncpp's own accessors (asInt,
# asString, ...), which throw on a type they cannot convert: what comes from
# the controller (replies, exported files, file-transfer answers) and what the
# simulator takes from its clients is read only through the lenient reader
# (link/jsonread.h). Allowed: the reader and the payload codec beside it, the
# job language's field reader (it checks every type before it converts), and
# the tests, benchmarks and fuzz targets.
set -uo pipefail
cd "$(dirname "$0")/.."

allowed=(
  link/jsonread.h
  link/jsonread.cpp
  link/jsonpayload.cpp
  program/command.cpp
)

pattern='(\.|->)as(String|CString|Int|UInt|Int64|UInt64|LargestInt|LargestUInt|Double|Float|Bool)[[:space:]]*\('
status=0
while IFS= read -r hit; do
  [ -n "$hit" ] || continue
  file=${hit%%:*}
  file=${file#./}
  rest=${hit#*:}
  line=${rest%%:*}
  case "$file" in
    tests/*|bench/*|fuzz/*) continue ;;
  esac
  skip=0
  for a in "${allowed[@]}"; do
    [ "$file" = "$a" ] && skip=1
  done
  [ $skip -eq 1 ] && continue
  echo "check_json_reads: $file:$line: raw JSON accessor; read through JsonRead (jsonread.h)"
  status=1
done < <(grep -rnE --include='*.cpp' --include='*.h' --include='*.y' --include='*.l' \
           --exclude-dir=.git --exclude-dir=build --exclude-dir='build-*' "$pattern" . || true)
[ $status -eq 0 ] && echo "check_json_reads: no raw JSON accessor outside the allowed files"
exit $status
