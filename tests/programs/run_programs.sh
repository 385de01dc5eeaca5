#!/bin/sh
# Runs every project in this folder through brevio-cli and compares its
# output with the expected files beside it:
#   NAME.txt        the project
#   NAME.args       the command and options (one line; default "check")
#   NAME.in         standard input (optional)
#   NAME.out        expected standard output
#   NAME.err        expected standard error (optional)
#   NAME.code       expected exit status (default 0)
cli="$1"
dir="$2"
fail=0
count=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for out in "$dir"/*.out; do
  [ -e "$out" ] || continue
  name=${out%.out}
  base=$(basename "$name")
  args="check"
  [ -f "$name.args" ] && args=$(cat "$name.args")
  input=/dev/null
  [ -f "$name.in" ] && input="$name.in"
  want_code=0
  [ -f "$name.code" ] && want_code=$(cat "$name.code")
  # shellcheck disable=SC2086
  set -- $args
  cmd="$1"; shift
  "$cli" "$cmd" "$name.txt" "$@" <"$input" >"$tmp/out" 2>"$tmp/err"
  code=$?
  count=$((count + 1))
  ok=1
  cmp -s "$tmp/out" "$out" || { echo "FAIL $base: standard output differs"; diff "$out" "$tmp/out" | head -20; ok=0; }
  if [ -f "$name.err" ]; then
    cmp -s "$tmp/err" "$name.err" || { echo "FAIL $base: standard error differs"; diff "$name.err" "$tmp/err" | head -20; ok=0; }
  fi
  [ "$code" = "$want_code" ] || { echo "FAIL $base: exit $code, expected $want_code"; ok=0; }
  [ $ok = 1 ] || fail=1
done
echo "$count program(s) checked"
exit $fail
