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
  "$cli" "$cmd" "$project" "$@" <"$input" >"$tmp/out" 2>"$tmp/err"
  code=$?
  count=$((count + 1))
  ok=1
  cmp -s "$tmp/out" "$out" || { echo "FAIL $base: standard output differs"; diff "$out" "$tmp/out" | head -20; ok=0; }
  if [ -f "$base.err" ]; then
    cmp -s "$tmp/err" "$base.err" || { echo "FAIL $base: standard error differs"; diff "$base.err" "$tmp/err" | head -20; ok=0; }
  fi
  [ "$code" = "$want_code" ] || { echo "FAIL $base: exit $code, expected $want_code"; ok=0; }
  [ $ok = 1 ] || fail=1
done
echo "$count program(s) checked"
exit $fail
