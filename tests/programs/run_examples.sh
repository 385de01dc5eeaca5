#!/bin/sh
# Runs every example project through run_programs.sh. The examples' own files
# (NAME.txt) are copied at test time beside their expected results
# (EXPECTED/NAME.*, the conventions of run_programs.sh), and every other file
# of the examples folder (a data file such as a text the program reads) is
# given to each case as a data file it finds by its name. Every project of the
# examples folder must have its expected results.
cli="$1"
examples="$2"
expected="$3"
case "$cli" in /*) ;; *) cli="$(pwd)/$cli" ;; esac
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
for f in "$examples"/*.txt; do
  base=$(basename "$f" .txt)
  if [ ! -f "$expected/$base.out" ]; then
    echo "FAIL $base: no expected results in $expected"
    fail=1
    continue
  fi
  cp "$f" "$expected/$base".* "$tmp/"
  for d in "$examples"/*; do
    case "$d" in *.txt|*/tananyag.json) continue ;; esac
    # The assignments' folders are the graded examples' own (tests/ertekeles).
    [ -f "$d" ] || continue
    cp "$d" "$tmp/$base.fajl.$(basename "$d")"
  done
done
"$(dirname "$0")/run_programs.sh" "$cli" "$tmp" || fail=1
exit $fail
