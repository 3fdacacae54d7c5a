#!/bin/sh
# halvenor-batch as a user runs it: the example input in UTF-8 and CP932 gives the expected
# output, -o writes the same bytes and leaves no temporary file, and each exit status holds.
# Usage: program_test.sh PROGRAM DOCS_DIR SCRATCH_DIR
set -eu
program=$1 docs=$2 scratch=$3
rm -rf "$scratch"
mkdir -p "$scratch"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs the program and checks its exit status: expect_status STATUS ARGS...
expect_status() {
  want=$1; shift
  set +e; "$program" "$@" >"$scratch/stdout" 2>"$scratch/stderr"; got=$?; set -e
  [ "$got" -eq "$want" ] || fail "$* exited $got, not $want: $(cat "$scratch/stderr")"
}

# The example has a row with an input error: status 1, one line on standard error.
expect_status 1 --today 2024-06-01 "$docs/batch-example.csv"
cmp -s "$scratch/stdout" "$docs/batch-example-output.csv" || fail "example output differs"
[ "$(wc -l <"$scratch/stderr")" -eq 1 ] || fail "not one line on standard error"
expect_status 1 --today 2024-06-01 "$docs/batch-example-cp932.csv"
cmp -s "$scratch/stdout" "$docs/batch-example-output.csv" || fail "CP932 example output differs"
expect_status 1 --today 2024-06-01 --encoding cp932 - <"$docs/batch-example-cp932.csv"
cmp -s "$scratch/stdout" "$docs/batch-example-output.csv" || fail "output from standard input differs"

mkdir "$scratch/out"
echo previous >"$scratch/out/result.csv"
expect_status 1 --today 2024-06-01 -o "$scratch/out/result.csv" "$docs/batch-example.csv"
cmp -s "$scratch/out/result.csv" "$docs/batch-example-output.csv" || fail "-o output differs"
[ "$(ls -A "$scratch/out")" = "result.csv" ] || fail "left in the output folder: $(ls -A "$scratch/out")"

# Rows that all complete or stop at an input check: status 0.
head -n 3 "$docs/batch-example.csv" >"$scratch/good.csv"
expect_status 0 --today 2024-06-01 "$scratch/good.csv"

# An input refused as a whole writes nothing under the -o name.
printf 'id,weight\n1,60\n' >"$scratch/unknown.csv"
expect_status 2 -o "$scratch/out/refused.csv" "$scratch/unknown.csv"
[ ! -e "$scratch/out/refused.csv" ] || fail "a refused input left an output file"
[ "$(ls -A "$scratch/out")" = "result.csv" ] || fail "a refused input left a temporary file"

# The template has every column titled and no row.
expect_status 0 "$docs/batch-template.csv"
[ "$(wc -l <"$scratch/stdout")" -eq 1 ] || fail "the template gave rows"

# --echo-inputs adds the inputs after the id and the status, and says so in --help.
expect_status 1 --today 2024-06-01 --echo-inputs "$docs/batch-example.csv"
head -n 1 "$scratch/stdout" | grep -q '^.id,status,input:method,' || fail "--echo-inputs wrote no inputs"
[ "$(wc -l <"$scratch/stdout")" -eq "$(wc -l <"$docs/batch-example-output.csv")" ] ||
  fail "--echo-inputs changed the number of rows"

expect_status 0 --help
grep -q "halvenor-batch" "$scratch/stdout" || fail "--help prints no usage"
grep -q -- "--echo-inputs" "$scratch/stdout" || fail "--help does not name --echo-inputs"
grep -q -- "--keep" "$scratch/stdout" || fail "--help does not name --keep"
grep -q -- "--columns" "$scratch/stdout" || fail "--help does not name --columns"

# --keep carries a column that is no input; --columns picks the output's columns; an unknown one
# is a usage error before anything is written.
printf 'id,address,date1,reading1\nh1,"1-2, Honcho",2024-05-20,0.23\n' >"$scratch/town.csv"
expect_status 0 --today 2024-06-01 --keep address --columns id,status,address,verdict "$scratch/town.csv"
[ "$(sed -n 2p "$scratch/stdout")" = 'h1,完了,"1-2, Honcho",一般の放射線量限度(国内自然との合算)以内です' ] ||
  fail "--keep and --columns wrote $(sed -n 2p "$scratch/stdout")"
expect_status 2 --keep address --columns id,no_such_column -o "$scratch/out/picked.csv" "$scratch/town.csv"
[ ! -e "$scratch/out/picked.csv" ] || fail "an unknown --columns name left an output file"
expect_status 0 --version
expect_status 2 --no-such-option "$docs/batch-example.csv"
expect_status 2 "$scratch/no-such-file.csv"
expect_status 2 --today 2024-13-01 "$docs/batch-example.csv"
expect_status 2 -o "$scratch/no-such-folder/out.csv" "$docs/batch-example.csv"

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "halvenor-batch behaves as documented"
