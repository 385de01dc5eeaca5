#!/bin/sh
# Whole-process times of four pseudocode programs run by brevio-cli, beside
# the same algorithms in Python 3 for scale.
#   bench/run_bench.sh [path/to/brevio-cli]   (default: build/release/bin/brevio-cli;
#                                              build it with scripts/build Release)
#   ciklusok   nested loops summing I*J for I, J in 1..300
#   buborek    bubble sort of 300 integers given in descending order
#   fibonacci  recursive Fibonacci of 20 through an own function
#   sztring    3000 steps of string building with COPY, concatenation, indexing
dir=$(cd "$(dirname "$0")" && pwd)
cli=${1:-$dir/../build/release/bin/brevio-cli}
[ -x "$cli" ] || { echo "brevio-cli not found: $cli" >&2; exit 2; }

ido() {  # prints the wall time of "$@" in seconds; output goes to /dev/null
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1 </dev/null
  vege=$(date +%s.%N)
  echo "$start $vege" | awk '{ printf "%.3f", $2 - $1 }'
}

python_ciklusok='
s = 0
for i in range(1, 301):
    for j in range(1, 301):
        s += i * j
print(s)'
python_buborek='
t = [301 - i for i in range(1, 301)]
for i in range(1, 300):
    for j in range(0, 300 - i):
        if t[j] > t[j + 1]:
            t[j], t[j + 1] = t[j + 1], t[j]
print(t[0], t[149], t[299])'
python_fibonacci='
def fib(k):
    return 1 if k < 3 else fib(k - 1) + fib(k - 2)
print(fib(20))'
python_sztring='
s, n = "", 0
for i in range(1, 3001):
    s += chr(65 + i % 26)
    if len(s) > 50:
        s = s[1:]
    if s[0] == "A":
        n += 1
print(n, s)'

# Steps are dispatcher calls, counted by the CLI when BREVIO_LEPESSZAM is set.
lepesek() {
  BREVIO_LEPESSZAM=1 "$cli" run "$1" 2>&1 >/dev/null </dev/null | sed -n 's/^Végrehajtott lépések: //p'
}

printf "%-10s %12s %14s %12s %8s\n" program brevio-cli "steps/s" python3 ratio
osszes=""
for p in ciklusok buborek fibonacci sztring; do
  b=$(ido "$cli" run "$dir/run/$p.txt")
  n=$(lepesek "$dir/run/$p.txt")
  eval "kod=\$python_$p"
  if command -v python3 >/dev/null; then py=$(ido python3 -c "$kod"); else py=""; fi
  sebesseg=$(echo "$n $b" | awk '{ if ($2 > 0) printf "%.0f", $1 / $2; else print "-" }')
  arany=$(echo "$b ${py:-0}" | awk '{ if ($2 > 0) printf "%.3f", $1 / $2; else print "-" }')
  [ "$arany" = "-" ] || osszes="$osszes $arany"
  printf "%-10s %11ss %14s %11ss %8s\n" "$p" "$b" "$sebesseg" "${py:--}" "$arany"
done
# The goal is a geometric mean of the ratios below 3.
[ -n "$osszes" ] && echo "$osszes" | awk '{ s = 0; for (i = 1; i <= NF; i++) s += log($i); printf "geometric mean of brevio-cli/python3: %.3f\n", exp(s / NF) }'
