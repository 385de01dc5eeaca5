#!/usr/bin/env python3
"""Time and peak memory of one assignment holding many own-function calls,
run by the interpreter (the function writes, so it is not run natively).
For each shape the number of calls doubles; the table shows wall time, user
time and peak resident memory per size and the time ratio to the previous
size (about 2 when the cost is linear in the calls, about 4 when quadratic).

  bench/hivasok.py [path/to/brevio-cli [repetitions]]
      (default: build/release/bin/brevio-cli, 1 repetition)

With repetitions above 1 the main program runs the assignment that many
times in a loop: once the cost is linear a single line takes too little
time for the ratio to be read.

Shapes:
  egesz   I<-F(1)+F(1)+...            integer results: the text shrinks
  sztring I<-LENGTH(F(1))+...         255-character results: the text grows
  valos   X<-F(1)+F(1)+...            real results (X/3): the text grows
"""
import os
import resource
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
cli = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "build", "release", "bin", "brevio-cli")
rep = int(sys.argv[2]) if len(sys.argv) > 2 else 1
if not os.access(cli, os.X_OK):
    sys.exit("brevio-cli not found: %s" % cli)


def table(rows):
    head = ("Funkció", "Azonosító", "Típus", "Jelleg")
    cells = [head] + [r if len(r) == 4 else ("adat",) + r for r in rows]
    widths = [max(len(c[i]) for c in cells) + 2 for i in range(4)]
    line = lambda c: "".join(x.ljust(w) for x, w in zip(c, widths))
    return [line(head), "_" * len(line(head))] + [line(c) for c in cells[1:]] + [" " * sum(widths), ""]


def project(main_rows, code, fn_rows, fn_code):
    if rep > 1:
        # code is the assignment and the output after it
        main_rows = main_rows + [("Ciklusváltozó", "K", "Egész", "M")]
        code = ["for K <- 1, %d" % rep, "  " + code[0]] + code[1:]
    lines = table(main_rows) + code + [""] + table(fn_rows) + fn_code
    return ("\r\n".join(lines) + "\r\n").encode("cp1250")


def egesz(n):
    return project([("I", "Egész", "M")], ["I<-" + "+".join(["F(1)"] * n), "Ki:I"],
                   [("X", "Egész", "I"), ("R", "Egész", "O")], ["F(X)", "Ki:X,", "R<-X", "return R"])


def sztring(n):
    return project([("I", "Egész", "M")], ["I<-" + "+".join(["LENGTH(F(1))"] * n), "Ki:I"],
                   [("X", "Egész", "I"), ("R", "Sztring", "O")],
                   ["F(X)", "Ki:X,", 'R<-"' + "a" * 255 + '"', "return R"])


def valos(n):
    return project([("X", "Valós", "M")], ["X<-" + "+".join(["F(1)"] * n), "Ki:X"],
                   [("X", "Egész", "I"), ("R", "Valós", "O")], ["F(X)", "Ki:X,", "R<-X/3", "return R"])


# The line limit (16384 characters) bounds the calls per line.
SHAPES = [("egesz", egesz, [400, 800, 1600, 3200]),
          ("sztring", sztring, [150, 300, 600, 1200]),
          ("valos", valos, [400, 800, 1600, 3200])]


def measure(data):
    with tempfile.TemporaryDirectory() as d:
        p = os.path.join(d, "hivasok.txt")
        with open(p, "wb") as f:
            f.write(data)
        t = time.monotonic()
        before = resource.getrusage(resource.RUSAGE_CHILDREN).ru_utime
        # GNU time reports the peak memory of brevio-cli alone.
        timer = ["/usr/bin/time", "-f", "%M"] if os.access("/usr/bin/time", os.X_OK) else []
        r = subprocess.run(timer + [cli, "run", p], stdin=subprocess.DEVNULL, capture_output=True, text=True)
        wall = time.monotonic() - t
        user = resource.getrusage(resource.RUSAGE_CHILDREN).ru_utime - before
        rss = int(r.stderr.strip().splitlines()[-1]) if timer else 0
        return r.returncode, wall, user, rss


status = 0
print("%-8s %6s %8s %8s %9s %6s" % ("shape", "calls", "wall s", "user s", "peak MB", "ratio"))
for name, make, sizes in SHAPES:
    prev = None
    for n in sizes:
        rc, wall, user, rss = measure(make(n))
        ratio = "%.1f" % (user / prev) if prev and prev > 0.02 else "-"
        print("%-8s %6d %8.2f %8.2f %9.1f %6s%s" % (name, n, wall, user, rss / 1024, ratio,
                                                    "" if rc == 0 else "  exit %d" % rc))
        status |= rc != 0
        prev = user
sys.exit(status)
