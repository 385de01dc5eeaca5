#!/usr/bin/env python3
"""The hint table (tests/data/tippek.txt) through brevio-cli: every case,
checked or run with --hints, shows its message and then its "Tipp: ..." line
on standard error; without --hints no hint appears and standard output is
the same, so the switch really turns them off.

    run_tippek.py BREVIO-CLI TABLE
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import projekt  # noqa: E402


def run(cli, case, path, hints):
    args = [cli, case["parancs"], path] + (["--hints"] if hints else [])
    return subprocess.run(args, input="", capture_output=True, text=True, timeout=30)


def main():
    cli, table = sys.argv[1], sys.argv[2]
    cases = projekt.parse(table)
    failed = 0
    with tempfile.TemporaryDirectory() as tmp:
        for c in cases:
            path = os.path.join(tmp, c["nev"] + ".txt")
            projekt.write(c, path)
            with_hints = run(cli, c, path, True)
            without = run(cli, c, path, False)
            err = with_hints.stderr.splitlines()
            ok = False
            for i in range(1, len(err)):
                if err[i] == c["tipp"] and err[i - 1].endswith(c["uzenet"]):
                    ok = True
            problems = []
            if not ok:
                problems.append("no '%s' after '%s' on standard error:\n%s" % (c["tipp"], c["uzenet"], with_hints.stderr))
            if any(l.startswith("Tipp: ") for l in without.stderr.splitlines()):
                problems.append("a hint without --hints")
            if with_hints.stdout != without.stdout or with_hints.returncode != without.returncode:
                problems.append("--hints changed standard output or the exit status")
            if "Ejnye mi a szösz!" in with_hints.stderr:
                problems.append("internal-consistency report")
            for p in problems:
                print(f"FAIL {c['nev']}: {p}")
            failed += bool(problems)
    print(f"{len(cases) - failed} passed, {failed} failed")
    return 1 if failed or len(cases) < 30 else 0


if __name__ == "__main__":
    sys.exit(main())
