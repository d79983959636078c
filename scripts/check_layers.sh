#!/usr/bin/env bash
# Fails when a layer reaches up: an #include of a header that lives in a
# higher layer (quoted or in angle brackets, by a path from the top, a path
# relative to the including file or the bare file name), a forward
# declaration of a class that a higher layer defines, or a CMake dependency
# on a higher layer's library. The order, lowest first, is the one in
# docs/architecture.md; layers on one line share a level. Folders that do not
# exist yet are skipped.
#
# Usage: check_layers.sh [tree]   (the source tree; the one holding this
# script by default)
set -uo pipefail
if [ $# -ge 1 ]; then
  cd "$1" || exit 2
else
  cd "$(dirname "$0")/.."
fi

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

# A path with its "." and ".." steps taken, in REPLY (no subshell: this runs
# for every include). A path that leaves the tree keeps its leading "..".
normalize() {
  local IFS=/ part
  local -a parts out=()
  read -ra parts <<< "$1"
  for part in "${parts[@]}"; do
    case $part in
      ''|.) ;;
      ..) if [ ${#out[@]} -gt 0 ] && [ "${out[-1]}" != ".." ]; then unset 'out[-1]'; else out+=(..); fi ;;
      *) out+=("$part") ;;
    esac
  done
  REPLY="${out[*]}"
}

# The layer a path from the top lies in (the longest matching folder), in
# REPLY; empty outside every layer.
layer_of_path() {
  local other
  REPLY=""
  for other in "${layers[@]}"; do
    if [[ "$1" == "$other/"* ]] && [ ${#other} -gt ${#REPLY} ]; then REPLY=$other; fi
  done
}

# Includes.
include_re='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^">]+)[">]'
for layer in "${layers[@]}"; do
  own=${rank[$layer]}
  while IFS= read -r line; do
    file=${line%%:*}
    [[ "${line#*:}" =~ $include_re ]] || continue
    quote=${BASH_REMATCH[1]}
    inc=${BASH_REMATCH[2]}
    dir=${file%/*}
    # Next to the including file first, then a path from the top, then the
    # bare name. A path is judged by where it leads, not by how it is spelt.
    to=""
    if [ -f "$dir/$inc" ]; then
      normalize "$dir/$inc"
      layer_of_path "$REPLY"
      to=$REPLY
      [ -z "$to" ] && continue          # outside the layers (generated files)
    elif [ -f "$inc" ]; then
      normalize "$inc"
      layer_of_path "$REPLY"
      to=$REPLY
      [ -z "$to" ] && continue
    else
      to=${owner[${inc##*/}]:-}
    fi
    [ -z "$to" ] && continue            # not ours (Qt, jsoncpp, the system)
    if [ "$to" = "?" ]; then
      fail "$file includes $quote$inc, a name that two layers use; include it by path"
      continue
    fi
    if [ "${rank[$to]}" -gt "$own" ]; then
      fail "$file ($layer) includes $quote$inc of the higher layer $to"
    fi
  done < <(grep -rE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "$layer" --include='*.h' --include='*.hpp' \
             --include='*.cpp' --include='*.y' --include='*.l')
done

# Classes: a layer does not even name a class of a higher layer (a forward
# declaration is the first step of a look-up that reaches up).
declare -A defines=()   # class name -> layer defining it ("?" when several do)
class_re='^[[:space:]]*(class|struct)[[:space:]]+([A-Za-z_][A-Za-z0-9_]*)[[:space:]]*(final[[:space:]]*)?(:|\{|$)'
for layer in "${layers[@]}"; do
  while IFS= read -r line; do
    [[ "${line#*:}" =~ $class_re ]] || continue
    name=${BASH_REMATCH[2]}
    if [ -n "${defines[$name]+x}" ] && [ "${defines[$name]}" != "$layer" ]; then
      defines[$name]="?"
    else
      defines[$name]=$layer
    fi
  done < <(grep -rE '^[[:space:]]*(class|struct)[[:space:]]+[A-Za-z_]' "$layer" --include='*.h' --include='*.hpp')
done
declaration_re='^[[:space:]]*(class|struct)[[:space:]]+([A-Za-z_][A-Za-z0-9_]*)[[:space:]]*;'
for layer in "${layers[@]}"; do
  own=${rank[$layer]}
  while IFS= read -r line; do
    file=${line%%:*}
    [[ "${line#*:}" =~ $declaration_re ]] || continue
    name=${BASH_REMATCH[2]}
    to=${defines[$name]:-}
    if [ -n "$to" ] && [ "$to" != "?" ] && [ "${rank[$to]}" -gt "$own" ]; then
      fail "$file ($layer) declares the class $name of the higher layer $to"
    fi
  done < <(grep -rE '^[[:space:]]*(class|struct)[[:space:]]+[A-Za-z_][A-Za-z0-9_]*[[:space:]]*;' "$layer" \
             --include='*.h' --include='*.hpp' --include='*.cpp')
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
if [ -f cmake/VelmoHelpers.cmake ] && grep -q 'LINK_INTERFACE_MULTIPLICITY' cmake/VelmoHelpers.cmake; then
  fail "cmake/VelmoHelpers.cmake repeats libraries on the link line (LINK_INTERFACE_MULTIPLICITY)"
fi

if [ "$failures" -gt 0 ]; then
  echo "layer check: $failures upward reach(es); see docs/architecture.md" >&2
  exit 1
fi
echo "layer check: ${#layers[@]} layers, no upward reach"
