#!/bin/sh
# Runs one fuzz target for a fixed time on a scratch copy of its seed corpus, so that what it
# finds never lands in the source tree. Usage: run_target.sh TARGET SEED_DIR SCRATCH_DIR SECONDS
set -eu
target=$1 seeds=$2 scratch=$3 seconds=$4
rm -rf "$scratch"
mkdir -p "$scratch"
cp -r "$seeds"/. "$scratch"
# A fixed seed makes a find reproducible from the CI log.
exec "$target" -seed=1 -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$scratch/../" "$scratch"
