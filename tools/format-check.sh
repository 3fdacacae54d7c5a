#!/usr/bin/env bash
# Fails when a C++ source or header differs from what clang-format makes of it with the
# project's .clang-format, and names the files that differ.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null; then
  echo "clang-format is missing: run tools/install-deps.sh" >&2
  exit 1
fi
mapfile -d '' sources < <(find . \( -path ./build -o -path ./.git \) -prune -o -type f \
  \( -name '*.cpp' -o -name '*.cc' -o -name '*.h' -o -name '*.hpp' \) -print0 | sort -z)
differing=()
for file in "${sources[@]}"; do
  clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || differing+=("${file#./}")
done
if [ ${#differing[@]} -gt 0 ]; then
  echo "These files differ from clang-format (fix with clang-format -i):" >&2
  printf '  %s\n' "${differing[@]}" >&2
  exit 1
fi
echo "All ${#sources[@]} C++ sources and headers match clang-format."
