#!/bin/sh
# Whole-process times of pseudocode programs run by brevio-cli, beside a
# Python 3 twin and a Lua 5.4 twin of each that print exactly the same output.
#
#   bench/run_bench.sh [--quick] [--runs N] [--cli PATH] [PROGRAM...]
#
#   --quick     small sizes: a smoke run of a few seconds (checks the outputs)
#   --runs N    run each side N times and keep the fastest (default 1)
#   --cli PATH  the brevio-cli to time (default build/release/bin/brevio-cli,
#               built by scripts/build Release); a first argument containing
#               a "/" is taken as this path too
#   PROGRAM     any of ciklusok buborek fibonacci valos sztring szita
#               parameterek rekurzio halmaz szovegfajl kimeno sztringfgv
#               (default: all of them)
#   PYTHON=...  the Python 3 to compare with (default: python3, resolved to
#               its real executable so that a version-manager shim is not
#               timed; it runs with -S because the twins need no site packages
#               and site start-up alone can take a second on a loaded machine)
#   LUA=...     the Lua 5.4 to compare with (default: lua5.4; empty: no Lua
#               column)
#
# Every program lives in bench/programs/: NAME.txt is the project, NAME.py and
# NAME.lua its twins. Both read their size (N or a repeat count) from standard input; the
# project echoes what it reads, so the twin prints the input line first.
# Per program the table shows the size, the fastest wall time of brevio-cli,
# its interpreter steps per second (BREVIO_LEPESSZAM=1 makes it print the
# count on standard error), its peak resident memory (when /usr/bin/time is
# there), the fastest wall time of each twin, the ratios brevio-cli/python3
# and brevio-cli/lua5.4 and whether all printed the same standard output;
# then the geometric means of the ratios and the sizes of a compiled
# instruction and of a value. A differing output is reported loudly and makes
# the exit status 1. The goal is every ratio at or below 1 and the mean at or below 0.5.
dir=$(cd "$(dirname "$0")" && pwd)
prog="$dir/programs"

# name, quick size, full size (full: CPython needs about 0.5 s CPU or more)
meretek="
ciklusok     60       2400
buborek      2        100
fibonacci    10       2400
valos        4000     1400000
sztring      2000     300000
szita        20       9000
parameterek  100      35000
rekurzio     5        1100
halmaz       20       6000
szovegfajl   1000     100000
kimeno       1000     1000000
sztringfgv   1000     500000
"

cli="$dir/../build/release/bin/brevio-cli"
gyors=0
futasok=1
valasztott=""
while [ $# -gt 0 ]; do
  case "$1" in
    --quick) gyors=1 ;;
    --runs) shift; futasok=$1 ;;
    --runs=*) futasok=${1#--runs=} ;;
    --cli) shift; cli=$1 ;;
    --cli=*) cli=${1#--cli=} ;;
    -h|--help) sed -n '2,/^dir=/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    -*) echo "unknown option: $1" >&2; exit 2 ;;
    */*) cli=$1 ;;
    *) valasztott="$valasztott $1" ;;
  esac
  shift
done
case "$futasok" in ''|*[!0-9]*|0) echo "--runs needs a positive number" >&2; exit 2 ;; esac
[ -x "$cli" ] || { echo "brevio-cli not found: $cli" >&2; exit 2; }
case "$cli" in /*) ;; *) cli="$(pwd)/$cli" ;; esac
for p in $valasztott; do
  echo "$meretek" | awk -v p="$p" '$1 == p { f = 1 } END { exit !f }' ||
    { echo "unknown program: $p" >&2; exit 2; }
done

py=""
if [ -n "$PYTHON" ]; then
  py=$PYTHON
elif command -v python3 >/dev/null; then
  py=$(python3 -c 'import sys; print(sys.executable)' 2>/dev/null)
fi
[ -n "$py" ] || echo "python3 not found: no comparison, no output check" >&2

lua=${LUA-lua5.4}
[ -n "$lua" ] && ! command -v "$lua" >/dev/null && { echo "$lua not found: no Lua column" >&2; lua=""; }

idomero=""
[ -x /usr/bin/time ] && idomero=/usr/bin/time

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM

# meres OUTPREFIX CMD...: runs CMD with $tmp/in as standard input, its
# standard output to OUTPREFIX.out, standard error to OUTPREFIX.err; sets
# ido (wall seconds, including the start of the process) and rss (peak KB,
# empty without /usr/bin/time).
meres() {
  ki=$1; shift
  if [ -n "$idomero" ]; then
    start=$(date +%s%N)
    "$idomero" -f %M -o "$ki.rss" "$@" <"$tmp/in" >"$ki.out" 2>"$ki.err"
    kod=$?
    vege=$(date +%s%N)
    rss=$(tail -n 1 "$ki.rss")
  else
    start=$(date +%s%N)
    "$@" <"$tmp/in" >"$ki.out" 2>"$ki.err"
    kod=$?
    vege=$(date +%s%N)
    rss=""
  fi
  ido=$(echo "$start $vege" | awk '{ printf "%.3f", ($2 - $1) / 1e9 }')
}

# kisebb A B: the smaller of two decimal numbers
kisebb() { echo "$1 $2" | awk '{ print ($1 < $2) ? $1 : $2 }'; }

# The programs run in an empty folder, away from any settings file of the
# current one (the real output format depends on the settings).
cd "$tmp" || exit 2
printf "%-12s %8s %11s %12s %9s %10s %7s %10s %7s  %s\n" \
  program size brevio-cli "steps/s" "peak RSS" python3 ratio lua5.4 ratio output
echo "$meretek" | while read -r nev kicsi nagy; do
  [ -n "$nev" ] || continue
  if [ -n "$valasztott" ]; then
    case " $valasztott " in *" $nev "*) ;; *) continue ;; esac
  fi
  if [ $gyors = 1 ]; then n=$kicsi; else n=$nagy; fi
  echo "$n" >"$tmp/in"
  # A copy of the project: the files a program opens are beside it, not in the tree.
  cp "$prog/$nev.txt" "$tmp/$nev.txt"

  b="" lepes="" brss="" bhiba=""
  i=0
  while [ $i -lt "$futasok" ]; do
    meres "$tmp/b$i" env BREVIO_LEPESSZAM=1 "$cli" run "$tmp/$nev.txt"
    if [ $kod -ne 0 ]; then bhiba="exit status $kod"; fi
    b=$(kisebb "${b:-$ido}" "$ido")
    [ -n "$rss" ] && { [ -z "$brss" ] || [ "$rss" -gt "$brss" ]; } && brss=$rss
    i=$((i + 1))
  done
  lepes=$(sed -n 's/^Végrehajtott lépések: //p' "$tmp/b0.err")
  sed -n 's/^Utasítás: \([0-9]*\) bájt, érték: \([0-9]*\) bájt$/compiled instruction: \1 bytes, value: \2 bytes/p' "$tmp/b0.err" >"$tmp/meretek"

  p="" eredmeny="-"
  if [ -n "$py" ]; then
    i=0
    while [ $i -lt "$futasok" ]; do
      meres "$tmp/p$i" "$py" -S "$prog/$nev.py"
      [ $kod -ne 0 ] && eredmeny="PYTHON-FAILED"
      p=$(kisebb "${p:-$ido}" "$ido")
      i=$((i + 1))
    done
    if [ "$eredmeny" = "-" ]; then
      if cmp -s "$tmp/b0.out" "$tmp/p0.out"; then eredmeny="same"; else eredmeny="MISMATCH"; fi
    fi
  fi
  l=""
  if [ -n "$lua" ]; then
    i=0
    while [ $i -lt "$futasok" ]; do
      meres "$tmp/l$i" "$lua" "$prog/$nev.lua"
      [ $kod -ne 0 ] && eredmeny="LUA-FAILED"
      l=$(kisebb "${l:-$ido}" "$ido")
      i=$((i + 1))
    done
    if [ "$eredmeny" = "same" ] || [ "$eredmeny" = "-" ]; then
      if cmp -s "$tmp/b0.out" "$tmp/l0.out"; then eredmeny="same"; else eredmeny="MISMATCH"; fi
    fi
  fi
  [ -n "$bhiba" ] && eredmeny="BREVIO-FAILED($bhiba)"

  sebesseg=$(echo "${lepes:-0} $b" | awk '{ if ($1 > 0 && $2 > 0) printf "%.0f", $1 / $2; else print "-" }')
  arany=$(echo "$b ${p:-0}" | awk '{ if ($2 > 0) printf "%.3f", $1 / $2; else print "-" }')
  luaArany=$(echo "$b ${l:-0}" | awk '{ if ($2 > 0) printf "%.3f", $1 / $2; else print "-" }')
  memoria=$(echo "${brss:-0}" | awk '{ if ($1 > 0) printf "%.1fM", $1 / 1024; else print "-" }')
  printf "%-12s %8s %10ss %12s %9s %9ss %7s %9ss %7s  %s\n" \
    "$nev" "$n" "$b" "$sebesseg" "$memoria" "${p:--}" "$arany" "${l:--}" "$luaArany" "$eredmeny"
  if [ "$eredmeny" != "same" ] && [ "$eredmeny" != "-" ]; then
    {
      echo "!!! $nev (size $n): $eredmeny !!!"
      echo "< brevio-cli, > python3:"
      diff "$tmp/b0.out" "$tmp/p0.out" | head -n 10
      [ -n "$lua" ] && { echo "< brevio-cli, > lua5.4:"; diff "$tmp/b0.out" "$tmp/l0.out" | head -n 10; }
      [ -n "$bhiba" ] && { echo "brevio-cli stderr:"; head -n 5 "$tmp/b0.err"; }
      [ "$eredmeny" = "PYTHON-FAILED" ] && { echo "python3 stderr:"; tail -n 5 "$tmp/p0.err"; }
      [ "$eredmeny" = "LUA-FAILED" ] && { echo "lua5.4 stderr:"; tail -n 5 "$tmp/l0.err"; }
    } >&2
    echo "hiba" >>"$tmp/hibak"
  fi
  # A failed or differing run measured something else: keep it out of the mean.
  [ "$arany" = "-" ] || [ "$eredmeny" != "same" ] || echo "$arany" >>"$tmp/aranyok"
  [ "$luaArany" = "-" ] || [ "$eredmeny" != "same" ] || echo "$luaArany" >>"$tmp/luaAranyok"
done

if [ -s "$tmp/aranyok" ]; then
  awk '{ s += log($1); n++ } END { printf "geometric mean of brevio-cli/python3: %.3f (%d programs; goal: at or below 0.5)\n", exp(s / n), n }' "$tmp/aranyok"
fi
if [ -s "$tmp/luaAranyok" ]; then
  awk '{ s += log($1); n++ } END { printf "geometric mean of brevio-cli/lua5.4: %.3f (%d programs; goal: parity)\n", exp(s / n), n }' "$tmp/luaAranyok"
fi
[ -s "$tmp/meretek" ] && cat "$tmp/meretek"
if [ -s "$tmp/hibak" ]; then
  echo "OUTPUT CHECK FAILED for $(wc -l <"$tmp/hibak") program(s): see above" >&2
  exit 1
fi
exit 0
