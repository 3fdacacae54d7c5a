#!/usr/bin/env bash
# Start-up time and peak memory of Halvenor against two floors, on the offscreen platform: any Qt
# Widgets program here (one window, one label), and a window with Halvenor's own controls built
# from the same table with the same texts and font but no bindings, dialogs or logic. Runs
# alternate A B C A B C so that a change in the machine's load touches all alike. See
# bench/README.md for what exactly is measured.
#
# usage: bench/startup.sh [build directory (build/default)] [runs of each (20)]
set -euo pipefail

build_dir=${1:-build/default}
runs=${2:-20}
halvenor=$build_dir/bench/startup_halvenor
floor=$build_dir/bench/startup_floor
controls=$build_dir/bench/startup_same_controls
for program in "$halvenor" "$floor" "$controls"; do
    [[ -x $program ]] || { echo "missing $program: build the default preset first" >&2; exit 1; }
done
[[ -x /usr/bin/time ]] || { echo "missing /usr/bin/time (Debian package time)" >&2; exit 1; }

export QT_QPA_PLATFORM=offscreen
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

now_us() {
    local now=$EPOCHREALTIME
    echo "${now//[!0-9]/}"
}

# Microseconds from just before the launch to the end of the first paint, which the program
# prints as "first-paint-us <microseconds since the epoch>".
startup_us() {
    local start output
    start=$(now_us)
    output=$("$1")
    echo $((${output##*first-paint-us } - start))
}

# Peak resident memory in KiB of a whole run (it ends after the first paint).
peak_kib() {
    /usr/bin/time -v "$1" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ { print $2 }'
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

# One run of each first, not counted: it brings the programs and their libraries into the cache.
"$halvenor" >/dev/null
"$floor" >/dev/null
"$controls" >/dev/null

declare -a time_a time_b time_c memory_a memory_b memory_c
for ((i = 0; i < runs; ++i)); do
    time_a+=("$(startup_us "$halvenor")")
    time_b+=("$(startup_us "$floor")")
    time_c+=("$(startup_us "$controls")")
done
for ((i = 0; i < runs; ++i)); do
    memory_a+=("$(peak_kib "$halvenor")")
    memory_b+=("$(peak_kib "$floor")")
    memory_c+=("$(peak_kib "$controls")")
done

report() {
    local what=$1 unit=$2 scale=$3 a=$4 b=$5 c=$6
    awk -v what="$what" -v unit="$unit" -v s="$scale" -v a="$a" -v b="$b" -v c="$c" -v n="$runs" 'BEGIN {
        printf "%-24s median of %d  Halvenor %7.1f %s  one-label floor %7.1f %s (x%.2f)  same-controls floor %7.1f %s (x%.2f)\n",
               what, n, a / s, unit, b / s, unit, a / b, c / s, unit, a / c }'
}
medians() {
    local -n values=$1
    printf '%s\n' "${values[@]}" | median
}
report "start-up to first paint" ms 1000 "$(medians time_a)" "$(medians time_b)" "$(medians time_c)"
report "peak resident memory" MiB 1024 "$(medians memory_a)" "$(medians memory_b)" "$(medians memory_c)"
