#!/bin/sh
# Runs every project in this folder through brevio-cli and compares its
# output with the expected files beside it:
#   NAME.txt        the project (code page 1250, CR LF)
#   NAME.args       the command and options (one line; default "check")
#   NAME.project    the project argument to pass instead of NAME.txt (optional;
#                   for a wrong extension or a missing file)
#   NAME.in         standard input (optional)
#   NAME.out        expected standard output
#   NAME.err        expected standard error (optional)
#   NAME.code       expected exit status (default 0)
#   NAME.screen     expected character screen (the run gets --screen)
#   NAME.svg        expected structogram (the command gets --svg)
#   NAME.fajl.F     a data file the program finds as F
#   NAME.kesz.F     the expected contents of F after the run
# Whatever the expected files say, an internal-consistency report on standard
# error fails the case.
# A case with data files runs in a folder of its own holding copies of its
# NAME.* files, so what the program writes stays out of the tree.
# brevio-cli runs in this folder with the project's name relative to it, so
# the paths in the expected messages do not depend on where the tree is.
cli="$1"
dir="$2"
case "$cli" in /*) ;; *) cli="$(pwd)/$cli" ;; esac
cd "$dir" || exit 1
fail=0
count=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for out in *.out; do
  [ -e "$out" ] || continue
  base=${out%.out}
  args="check"
  [ -f "$base.args" ] && args=$(cat "$base.args")
  project="$base.txt"
  [ -f "$base.project" ] && project=$(cat "$base.project")
  input=/dev/null
  [ -f "$base.in" ] && input="$base.in"
  want_code=0
  [ -f "$base.code" ] && want_code=$(cat "$base.code")
  # shellcheck disable=SC2086
  set -- $args
  cmd="$1"; shift
  [ -f "$base.screen" ] && set -- "$@" --screen "$tmp/screen"
  rm -f "$tmp/svg"
  [ -f "$base.svg" ] && set -- "$@" --svg "$tmp/svg"
  work=.
  if ls -d "$base".fajl.* "$base".kesz.* 2>/dev/null | grep -q .; then
    work="$tmp/work"
    rm -rf "$work" && mkdir "$work" && cp "$base".* "$work/"
    for f in "$base".fajl.*; do
      [ -e "$f" ] && cp "$f" "$work/${f#"$base.fajl."}"
    done
  fi
  (cd "$work" && "$cli" "$cmd" "$project" "$@") <"$input" >"$tmp/out" 2>"$tmp/err"
  code=$?
  count=$((count + 1))
  ok=1
  if [ -f "$base.screen" ]; then
    cmp -s "$tmp/screen" "$base.screen" || { echo "FAIL $base: screen differs"; diff "$base.screen" "$tmp/screen" | head -20; ok=0; }
  fi
  if [ -f "$base.svg" ]; then
    cmp -s "$tmp/svg" "$base.svg" || { echo "FAIL $base: structogram differs"; diff "$base.svg" "$tmp/svg" | head -20; ok=0; }
  fi
  for f in "$base".kesz.*; do
    [ -e "$f" ] || continue
    name=${f#"$base.kesz."}
    cmp -s "$work/$name" "$f" || { echo "FAIL $base: file $name differs"; ok=0; }
  done
  cmp -s "$tmp/out" "$out" || { echo "FAIL $base: standard output differs"; diff "$out" "$tmp/out" | head -20; ok=0; }
  if [ -f "$base.err" ]; then
    cmp -s "$tmp/err" "$base.err" || { echo "FAIL $base: standard error differs"; diff "$base.err" "$tmp/err" | head -20; ok=0; }
  fi
  [ "$code" = "$want_code" ] || { echo "FAIL $base: exit $code, expected $want_code"; ok=0; }
  # No project, whatever it holds, may make the core report an internal inconsistency.
  if grep -q "Ejnye mi a szösz!" "$tmp/err"; then echo "FAIL $base: internal-consistency report"; ok=0; fi
  [ $ok = 1 ] || fail=1
done
echo "$count program(s) checked"
exit $fail
