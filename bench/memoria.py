#!/usr/bin/env python3
"""Peak memory of brevio-cli on big arrays: 2,000 variables of 128x128
integers (128 MB of data), each touched, run through `brevio-cli run`.
Prints the nominal data size, the peak resident set size of the process and
their ratio; the goal is a ratio below 3 (exit status 1 above it).

  bench/memoria.py [path/to/brevio-cli] [ARRAYS]   (default: build/release/bin/brevio-cli, 2000)
"""
import os
import resource
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
cli = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "build", "release", "bin", "brevio-cli")
arrays = int(sys.argv[2]) if len(sys.argv) > 2 else 2000
if not os.access(cli, os.X_OK):
    sys.exit("brevio-cli not found: %s" % cli)

tipus = "Kétdimenziós Egész típusú adatokból álló tömb[128,128]"
w = (32, 14, len(tipus) + 2, 8)
sor = lambda c: "".join(x.ljust(n) for x, n in zip(c, w))
lines = [sor(("Funkció", "Azonosító", "Típus", "Jelleg"))]
lines.append("_" * len(lines[0]))
lines += [sor(("adat", "T%d" % i, tipus, "M")) for i in range(arrays)]
lines += [sor(("adat", "I", "Egész", "M")), " " * sum(w), ""]
# Every array gets a value, so none can stay unbuilt.
lines += ["T%d[128,128]<-%d" % (i, i) for i in range(arrays)]
lines += ["I<-T%d[128,128]" % (arrays - 1), "Ki:I"]

with tempfile.TemporaryDirectory() as d:
    p = os.path.join(d, "tombok.txt")
    with open(p, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp1250"))
    r = subprocess.run([cli, "run", p], stdin=subprocess.DEVNULL, capture_output=True)
peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss * 1024
nominal = arrays * 128 * 128 * 4
ratio = peak / nominal
print("arrays %d, exit %d, output %r" % (arrays, r.returncode, r.stdout.decode(errors="replace").strip()[:40]))
print("nominal data %.1f MB, peak RSS %.1f MB, ratio %.2f (goal: below 3)" % (nominal / 2**20, peak / 2**20, ratio))
sys.exit(0 if r.returncode == 0 and ratio < 3 else 1)
