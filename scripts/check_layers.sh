#!/usr/bin/env bash
# Fails when a layer reaches up: an #include of a header that lives in a
# higher layer, or a CMake dependency on a higher layer's library. The order,
# lowest first, is the one in docs/architecture.md; layers on one line share
# a level. Folders that do not exist yet are skipped.
set -uo pipefail
cd "$(dirname "$0")/.."

levels=(
  "resources"
  "foundation components/ConfigFile"
  "link"
  "storage"
  "robot"
  "program"
  "forms"
  "app"
  "editor"
  "files"
  "variables"
  "instructions"
  "settings"
  "process"
  "components/StatusWidget"
  "components/ShowRunningStateWidget"
)

declare -A rank=()     # layer folder -> level
declare -A owner=()    # header path relative to its layer, and bare file name -> layer
declare -A target=()   # CMake target -> layer
layers=()
for i in "${!levels[@]}"; do
  for layer in ${levels[$i]}; do
    [ -d "$layer" ] || continue
    rank[$layer]=$i
    layers+=("$layer")
  done
done

for layer in "${layers[@]}"; do
  while IFS= read -r header; do
    rel=${header#"$layer"/}
    owner[$layer/$rel]=$layer
    base=${header##*/}
    if [ -n "${owner[$base]+x}" ] && [ "${owner[$base]}" != "$layer" ]; then
      owner[$base]="?"      # the same name in two layers: judged by path only
    else
      owner[$base]=$layer
    fi
  done < <(find "$layer" -type f \( -name '*.h' -o -name '*.hpp' \))
  while IFS= read -r cmakefile; do
    while IFS= read -r name; do
      target[$name]=$layer
    done < <(tr '\n' ' ' < "$cmakefile" | grep -oE '(velmo_library|add_library)\( *velmo_[A-Za-z0-9_]+' | grep -oE 'velmo_[A-Za-z0-9_]+$')
  done < <(find "$layer" -name CMakeLists.txt)
done

failures=0
fail() {
  echo "layer check: $1" >&2
  failures=$((failures + 1))
}

# Includes.
for layer in "${layers[@]}"; do
  own=${rank[$layer]}
  while IFS= read -r line; do
    file=${line%%:*}
    [[ "${line#*:}" =~ include[[:space:]]*\"([^\"]+)\" ]] || continue
    inc=${BASH_REMATCH[1]}
    dir=${file%/*}
    # Next to the including file first, then a path from the top, then the bare name.
    if [ -f "$dir/$inc" ]; then
      continue
    fi
    to=""
    for other in "${layers[@]}"; do
      if [[ "$inc" == "$other/"* ]]; then to=$other; fi
    done
    if [ -z "$to" ]; then
      to=${owner[${inc##*/}]:-}
    fi
    [ -z "$to" ] && continue            # not ours (Qt, jsoncpp, generated files)
    if [ "$to" = "?" ]; then
      fail "$file includes \"$inc\", a name that two layers use; include it by path"
      continue
    fi
    if [ "${rank[$to]}" -gt "$own" ]; then
      fail "$file ($layer) includes \"$inc\" of the higher layer $to"
    fi
  done < <(grep -rE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$layer" --include='*.h' --include='*.hpp' \
             --include='*.cpp' --include='*.y' --include='*.l')
done

# CMake dependencies.
for layer in "${layers[@]}"; do
  own=${rank[$layer]}
  while IFS= read -r cmakefile; do
    flat=$(tr '\n' ' ' < "$cmakefile" | sed -E 's/#[^ ]*//g')
    # Every velmo_ name after DEPENDS in velmo_library calls, and every
    # library named in target_link_libraries calls.
    deps=$( { grep -oE 'velmo_library\([^)]*\)' <<< "$flat" | grep -oE 'DEPENDS[^)]*' | sed -E 's/ (HOOKS|SOURCES) .*//';
              grep -oE 'target_link_libraries\([^)]*\)' <<< "$flat" | sed -E 's/^target_link_libraries\( *[^ ]+//'; } \
            | grep -oE 'velmo_[A-Za-z0-9_]+' | sort -u)
    for dep in $deps; do
      to=${target[$dep]:-}
      [ -z "$to" ] && continue
      if [ "${rank[$to]}" -gt "$own" ]; then
        fail "$cmakefile ($layer) depends on $dep of the higher layer $to"
      fi
    done
    if grep -q 'LINK_INTERFACE_MULTIPLICITY' "$cmakefile"; then
      fail "$cmakefile repeats libraries on the link line (LINK_INTERFACE_MULTIPLICITY): layers do not cycle"
    fi
  done < <(find "$layer" -name CMakeLists.txt)
done
if grep -q 'LINK_INTERFACE_MULTIPLICITY' cmake/VelmoHelpers.cmake; then
  fail "cmake/VelmoHelpers.cmake repeats libraries on the link line (LINK_INTERFACE_MULTIPLICITY)"
fi

if [ "$failures" -gt 0 ]; then
  echo "layer check: $failures upward reach(es); see docs/architecture.md" >&2
  exit 1
fi
echo "layer check: ${#layers[@]} layers, no upward reach"
