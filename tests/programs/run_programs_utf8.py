#!/usr/bin/env python3
"""Every project of tests/programs and every example re-encoded to UTF-8 (without and with the
byte order mark) must give the same output as its code page 1250 original.

The folder is copied (with the examples it refers to) into a temporary tree;
project files and the text data files a program reads are re-encoded there,
and so are the text files a program writes (their expected contents), since
a program writes in its project's encoding. Then run_programs.sh runs the
copy against the unchanged expected output.

    run_programs_utf8.py BREVIO-CLI PROGRAMS-FOLDER EXAMPLES-FOLDER
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile


def text_file(data: bytes) -> bool:
    # Typed data files hold the byte image of their records: NUL bytes.
    return b"\0" not in data


def mixed(data: bytes) -> bool:
    # A data file with UTF-8 sequences in it is no code page 1250 text: the
    # case of a file that mixes the two encodings keeps its bytes.
    return re.search(rb"[\xC2-\xF4][\x80-\xBF]", data) is not None


def reencode(path: str, bom: bool, data_file: bool = False) -> None:
    with open(path, "rb") as f:
        data = f.read()
    if not text_file(data) or (data_file and mixed(data)):
        return
    text = data.decode("cp1250", errors="surrogateescape")
    # Code page 1250's five unassigned bytes stand for the code point of the
    # same value, as the readers take them.
    out = "".join(chr(ord(c) - 0xDC00) if 0xDC80 <= ord(c) <= 0xDCFF else c for c in text).encode("utf-8")
    if bom:
        out = b"\xef\xbb\xbf" + out
    with open(path, "wb") as f:
        f.write(out)


def prepare(src: str, examples: str, root: str, bom: bool) -> str:
    work = os.path.join(root, "tests", "programs")
    shutil.copytree(src, work)
    ex = os.path.join(root, "examples")
    shutil.copytree(examples, ex)
    for name in os.listdir(ex):
        # The projects, and the text data files they read (the course and
        # the assignments' folders are UTF-8 already).
        if not os.path.isfile(os.path.join(ex, name)) or name.endswith(".json"):
            continue
        reencode(os.path.join(ex, name), bom and name.endswith(".txt"))
    done = set()
    for name in sorted(os.listdir(work)):
        if not name.endswith(".out"):
            continue
        base = name[:-4]
        project = base + ".txt"
        pfile = os.path.join(work, base + ".project")
        if os.path.exists(pfile):
            with open(pfile) as f:
                project = f.read().strip()
        ppath = os.path.join(work, project)
        ppath = os.path.normpath(ppath)
        if os.path.isfile(ppath) and os.path.dirname(ppath) == work and ppath not in done:
            done.add(ppath)
            reencode(ppath, bom)
    for name in os.listdir(work):
        # Data files the programs read and write; the trace table is the
        # command line's own file, in UTF-8 already.
        if ".fajl." in name or (".kesz." in name and not name.endswith(".csv")):
            reencode(os.path.join(work, name), False, True)
    peldak = os.path.join(work, "peldak")
    for name in os.listdir(peldak):
        if ".kesz." in name:
            reencode(os.path.join(peldak, name), False)
    return work


def main() -> int:
    cli, src, examples = (os.path.abspath(a) for a in sys.argv[1:4])
    script = os.path.join(src, "run_programs.sh")
    fail = 0
    for bom in (False, True):
        with tempfile.TemporaryDirectory() as root:
            work = prepare(src, examples, root, bom)
            label = "UTF-8 with BOM" if bom else "UTF-8"
            for cmd in ([script, cli, work],
                        [os.path.join(src, "run_examples.sh"), cli, os.path.join(root, "examples"),
                         os.path.join(work, "peldak")]):
                r = subprocess.run(cmd, capture_output=True, text=True)
                sys.stdout.write("".join(f"[{label}] {line}\n" for line in (r.stdout + r.stderr).splitlines()))
                if r.returncode != 0:
                    fail = 1
    return fail


if __name__ == "__main__":
    sys.exit(main())
