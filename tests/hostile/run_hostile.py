#!/usr/bin/env python3
"""Hostile and broken inputs run through brevio-cli.

Each case builds its project (and its FIFOs, devices, huge or broken data
files) in a fresh temporary folder, runs brevio-cli under a hard timeout
(a hang is a failure, never a stuck test) and checks the exit status and the
messages. Resource limits (file size, address space) apply to the child only.
Everything is removed afterwards.

  run_hostile.py BREVIO-CLI [--sanitized] [NAME-FILTER...]

--sanitized skips the address-space limits, which AddressSanitizer's shadow
memory cannot live with.
"""
import os
import resource
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import threading
import time

CLI = os.path.abspath(sys.argv[1])
SANITIZED = "--sanitized" in sys.argv[2:]
FILTERS = [a for a in sys.argv[2:] if not a.startswith("--")]
TIMEOUT = 240 if SANITIZED else 60


def table(rows):
    """The data structure table in the project file's text form."""
    head = ("Funkció", "Azonosító", "Típus", "Jelleg")
    mins = (30, 12, 30, 6)
    cells = [head] + [("adat", r[0], r[1], r[2] if len(r) > 2 else "M") for r in rows]
    widths = [max(m, max(len(c[i]) for c in cells)) + 2 for i, m in enumerate(mins)]
    line = lambda c: "".join(x.ljust(w) for x, w in zip(c, widths))
    out = [line(head), "_" * len(line(head))]
    out += [line(c) for c in cells[1:]]
    out += [" " * sum(widths), ""]
    return out


def project(code, rows=(), consts=(), types=(), subs=()):
    lines = []
    if consts:
        lines += ["Konstans", ""] + list(consts) + [""]
    if types:
        lines += ["Típus", ""] + list(types) + [""]
    lines += table(rows) + list(code)
    for sub_rows, sub_code in subs:
        lines += [""] + table(sub_rows) + list(sub_code)
    return ("\r\n".join(lines) + "\r\n").encode("cp1250")


class Case:
    def __init__(self, name, args, code=0, err=(), out=(), no_err=("Ejnye",), stdin=None,
                 setup=None, limits=None, after=None, signal_after=None, cwd=".", files=None,
                 project_bytes=None, project_name="p.txt", needs_unsanitized=False, stdout_path=None,
                 check_err=None):
        self.__dict__.update(locals())
        del self.__dict__["self"]


def fifo(path):
    os.mkfifo(path)


def sparse(path, size):
    with open(path, "wb") as f:
        f.truncate(size)


def run_case(c, root):
    work = os.path.join(root, c.name)
    os.makedirs(work)
    if c.project_bytes is not None:
        with open(os.path.join(work, c.project_name), "wb") as f:
            f.write(c.project_bytes)
    for rel, data in (c.files or {}).items():
        p = os.path.join(work, rel)
        os.makedirs(os.path.dirname(p), exist_ok=True)
        with open(p, "wb") as f:
            f.write(data)
    if c.setup:
        c.setup(work)
    cwd = os.path.join(work, c.cwd)
    os.makedirs(cwd, exist_ok=True)

    def limit():
        for res, val in (c.limits or {}).items():
            resource.setrlimit(res, (val, val))

    stdin = subprocess.DEVNULL
    keep_open = None
    if c.stdin == "/dev/zero":
        stdin = open("/dev/zero", "rb")
    elif c.stdin == "silent-fifo":
        # A pipe whose writer stays open and never writes: a read blocks.
        r, keep_open = os.pipe()
        stdin = r
    elif c.stdin == "yes":
        # Endless lines "x", as fast as they can be read.
        r, w = os.pipe()
        yes = subprocess.Popen(["yes", "x"], stdout=w, stderr=subprocess.DEVNULL)
        os.close(w)
        stdin = r
    elif c.stdin is not None:
        stdin = subprocess.PIPE
    stdout = open(c.stdout_path, "wb") if c.stdout_path else subprocess.PIPE
    proc = subprocess.Popen([CLI] + c.args, cwd=cwd, stdin=stdin, stdout=stdout,
                            stderr=subprocess.PIPE, preexec_fn=limit)
    if c.stdout_path:
        stdout.close()
    if isinstance(stdin, int) and stdin > 2:
        os.close(stdin)
    if c.signal_after:
        sig, delay = c.signal_after
        threading.Timer(delay, lambda: proc.poll() is None and proc.send_signal(sig)).start()
    try:
        out, err = proc.communicate(c.stdin.encode() if stdin == subprocess.PIPE else None, timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.communicate()
        return ["hangs (killed after %d s)" % TIMEOUT]
    finally:
        if keep_open is not None:
            os.close(keep_open)
        if hasattr(stdin, "close"):
            stdin.close()
        if c.stdin == "yes":
            yes.kill()
            yes.wait()
    out = (out or b"").decode("utf-8", "replace")
    err = err.decode("utf-8", "replace")
    fails = []
    if proc.returncode != c.code:
        fails.append("exit %s, expected %d" % (proc.returncode, c.code))
    for want in c.err:
        if want not in err:
            fails.append("standard error lacks %r" % want)
    for want in c.out:
        if want not in out:
            fails.append("standard output lacks %r" % want)
    for bad in c.no_err:
        if bad in err or bad in out:
            fails.append("output holds %r" % bad)
    if c.check_err and not fails:
        msg = c.check_err(err)
        if msg:
            fails.append(msg)
    if c.after and not fails:
        msg = c.after(work)
        if msg:
            fails.append(msg)
    if fails:
        fails.append("stdout: " + out[-600:])
        fails.append("stderr: " + err[-600:])
    return fails


# ---- the cases ---------------------------------------------------------------

MB = 1 << 20
TXT = [("F", "Szövegfájl"), ("S", "Sztring"), ("N", "Egész"), ("I", "Egész")]
GEG = [("G", "Egész típusú adatokból álló típusos fájl"), ("N", "Egész"), ("I", "Egész")]


def nested_types(levels, copies):
    """Records each holding several copies of the one below."""
    types = ["T0 Rekord", "  A Egész"]
    for k in range(1, levels + 1):
        types.append("T%d Rekord" % k)
        types += ["  M%d T%d" % (j, k - 1) for j in range(copies)]
    return types


def file_lines_complete(name):
    def check(work):
        data = open(os.path.join(work, name), "rb").read()
        if not data:
            return "%s is empty after the stop" % name
        if not data.endswith(b"\r\n"):
            return "%s ends inside a line after the stop" % name
        return None
    return check


def no_stale_files(work):
    left = [n for n in os.listdir(work) if n.startswith(".")]
    return "temporary files left: %s" % left if left else None


def intact(name, data):
    def check(work):
        path = os.path.join(work, name)
        if not os.path.exists(path):
            return "%s is gone" % name
        return None if open(path, "rb").read() == data else "%s was overwritten" % name
    return check


def at_most(text, n):
    def check(err):
        k = err.count(text)
        return "%r shown %d times, at most %d expected" % (text, k, n) if k > n else None
    return check


def lines(n):
    return b"x\n" * n


deep = 8000  # the longest line still within the line length limit
KI1 = project(["Ki:1"], [("I", "Egész")])
SAME = "kapcsoló fájlja"
ENDLESS = project(["I<-0", "while igaz", "  I<-I+1"], TXT)
FNEV = [([("X", "Egész", "I"), ("R", "Egész", "O")], ["F(X)", "R<-X", "return R"])]
CASES = [
    # -- blocking reads, devices, FIFOs, sizes
    Case("fifo_text_file", ["run", "p.txt"], code=3, err=["Fájl (cso) megnyitási hiba!"],
         project_bytes=project(['NYIT(F,"cso","I")', "Be F:S"], TXT), setup=lambda w: fifo(w + "/cso")),
    Case("dev_zero_text_file", ["run", "p.txt"], code=3, err=["Fájl (nulla) megnyitási hiba!"],
         project_bytes=project(['NYIT(F,"nulla","I")', "Be F:S"], TXT),
         setup=lambda w: os.symlink("/dev/zero", w + "/nulla")),
    Case("dev_zero_typed_write", ["run", "p.txt"], code=3, err=["Fájl (/dev/null) megnyitási hiba!"],
         project_bytes=project(['NYIT(G,"/dev/null","O")', "N<-1", "Ki G:N"], GEG)),
    Case("fifo_project", ["check", "cso.txt"], code=2, err=["A fájl (cso.txt) nem közönséges fájl!"],
         setup=lambda w: fifo(w + "/cso.txt")),
    Case("dev_zero_project", ["check", "nulla.txt"], code=2, err=["A fájl (nulla.txt) nem közönséges fájl!"],
         setup=lambda w: os.symlink("/dev/zero", w + "/nulla.txt")),
    Case("huge_project", ["check", "nagy.txt"], code=2, err=["A fájl (nagy.txt) túl nagy"],
         setup=lambda w: sparse(w + "/nagy.txt", 40 * MB)),
    Case("fifo_settings", ["check", "p.txt", "--settings", "cso.dta"], code=2,
         err=["A beállítások beolvasása sikertelen!", "Fájl (cso.dta) megnyitási hiba!"],
         project_bytes=project(["Ki:1"]), setup=lambda w: fifo(w + "/cso.dta")),
    Case("fifo_debug_log", ["check", "p.txt", "--debug-log", "cso"], code=2,
         err=["A(z) --debug-log kapcsoló fájlja (cso) nem közönséges fájl"],
         project_bytes=project(["Ki:1"]), setup=lambda w: fifo(w + "/cso")),
    Case("screen_to_standard_output", ["run", "p.txt", "--screen", "/dev/stdout"], code=0, out=["1\n" + " " * 80],
         project_bytes=project(["Ki:1"])),
    Case("fifo_screen", ["run", "p.txt", "--screen", "cso"], code=2,
         err=["A(z) --screen kapcsoló fájlja (cso) nem közönséges fájl"], no_err=("Ejnye", "A futás befejeződött!"),
         project_bytes=project(["Ki:1"]), setup=lambda w: fifo(w + "/cso")),
    Case("fifo_structogram", ["structogram", "p.txt", "--svg", "cso"], code=2,
         err=["A(z) --svg kapcsoló fájlja (cso) nem közönséges fájl"],
         project_bytes=project(["Ki:1"]), setup=lambda w: fifo(w + "/cso")),
    Case("deep_structogram", ["structogram", "p.txt", "--svg", "k.svg"], code=1,
         err=["a(z) 62. sornál túl mély a blokkok egymásba ágyazása"],
         project_bytes=project(["  " * d + "while A < 9" for d in range(3000)] + ["  " * 3000 + "A <- A + 1"],
                               [("A", "Egész")])),
    Case("endless_text_line", ["run", "p.txt"], code=3,
         err=["A fájl (sor.txt) egyik sora túl hosszú (legfeljebb 1048576 karakter lehet)!"],
         project_bytes=project(['NYIT(F,"sor.txt","I")', "Be F:S"], TXT), files={"sor.txt": b"a" * (3 * MB)}),
    Case("endless_number_line", ["run", "p.txt"], code=3, err=["egyik sora túl hosszú"],
         project_bytes=project(['NYIT(F,"sor.txt","I")', "Be F:N"], TXT), files={"sor.txt": b" " * (3 * MB)}),
    Case("time_limit_blocked_stdin", ["run", "p.txt", "--time-limit", "1"], code=3, stdin="silent-fifo",
         project_bytes=project(["Be:N", "Ki:N"], TXT)),
    # -- standard input
    Case("endless_stdin_line", ["run", "p.txt", "--time-limit", "2"], code=3, stdin="/dev/zero",
         project_bytes=project(["Be:S", "Ki:S"], TXT), limits={resource.RLIMIT_AS: 400 * MB},
         needs_unsanitized=True),
    Case("long_stdin_line_cut", ["run", "p.txt"], code=0, stdin="x" * (4 * MB) + "\n7\n",
         out=["x" * 255 + "\n7\n"], project_bytes=project(["Be:S", "Be:N", "Ki:S", "Ki:N"], TXT)),
    # -- full disk, signals, sizes past the integer range
    Case("full_disk_text", ["run", "p.txt"], code=3, err=["Fájl (ki.txt) írási hiba!"],
         project_bytes=project(['NYIT(F,"ki.txt","O")', "for I<-1,5000", '  Ki F:"sor ",I', "ZAR(F)"], TXT),
         limits={resource.RLIMIT_FSIZE: 8192}),
    Case("full_disk_left_open", ["run", "p.txt"], code=3, err=["Fájl (ki.txt) írási hiba!"],
         no_err=("Ejnye", "A futás befejeződött!"),
         project_bytes=project(['NYIT(F,"ki.txt","O")', "for I<-1,2000", '  Ki F:"sor ",I'], TXT),
         limits={resource.RLIMIT_FSIZE: 4096}),
    Case("full_disk_typed", ["run", "p.txt"], code=3, err=["Fájl (g.dat) írási hiba!"],
         project_bytes=project(['NYIT(G,"g.dat","O")', "for I<-1,100000", "  Ki G:I", "ZAR(G)"], GEG),
         limits={resource.RLIMIT_FSIZE: 8192}),
    Case("full_disk_structogram", ["structogram", "p.txt", "--svg", "k.svg"], code=2,
         err=["Fájl (k.svg) írási hiba!"], project_bytes=project(["Ki:1"] * 200), limits={resource.RLIMIT_FSIZE: 1024}),
    Case("full_disk_screen", ["run", "p.txt", "--screen", "kep.txt"], code=3, err=["Fájl (kep.txt) írási hiba!"],
         project_bytes=project(["Ki:1"]), limits={resource.RLIMIT_FSIZE: 1024}),
    Case("sigterm_flushes_files", ["run", "p.txt"], code=3, err=["A futás leállítása megtörtént!"],
         project_bytes=project(['NYIT(F,"ki.txt","O")', "I<-0", "while igaz", "  I<-I+1", '  Ki F:"sor ",I'],
                               TXT),
         signal_after=(signal.SIGTERM, 1.0), after=file_lines_complete("ki.txt")),
    Case("sigint_stops", ["run", "p.txt"], code=3, err=["A futás leállítása megtörtént!"],
         project_bytes=project(["I<-0", "while igaz", "  I<-I+1"], TXT), signal_after=(signal.SIGINT, 1.0)),
    Case("file_size_past_integer_range", ["run", "p.txt"], code=3,
         err=["A fájl (g.dat) mérete meghaladja az egész számok tartományát!"],
         project_bytes=project(['NYIT(G,"g.dat","I")', "Ki:FAJLMERET(G)"],
                               [("G", "Karakter típusú adatokból álló típusos fájl")]),
         setup=lambda w: sparse(w + "/g.dat", 20 << 30)),
    # -- file positions
    Case("position_past_end", ["run", "p.txt"], code=3, err=["Rossz (túl nagy) pozíció!"],
         project_bytes=project(['NYIT(G,"g.dat","O+")', "POZICIONAL(G,2147483647)", "N<-1", "Ki G:N"], GEG),
         after=lambda w: "g.dat grew" if os.path.getsize(w + "/g.dat") else None),
    # -- internal reports on user input become ordinary errors
    Case("set_as_index", ["check", "p.txt"], code=1, out=["Az indexkifejezés nem egész típusú!"],
         project_bytes=project(["I<-T[[1]]", "I<-T[[]]", "S<-S[[1]]"],
                               [("I", "Egész"), ("S", "Sztring"),
                                ("T", "Egydimenziós Egész típusú adatokból álló tömb[5]")])),
    Case("bracket_after_call", ["check", "p.txt"], code=1, out=["Hibás sorok száma: 1"],
         project_bytes=project(['KIIRAS("a",1,1,0)X(1)'], TXT)),
    Case("index_of_an_element", ["check", "p.txt"], code=1, out=["1. A változó (T[1]) nem indexelhető!"],
         project_bytes=project(["Ki:T[1][1]"], [("T", "Egydimenziós Egész típusú adatokból álló tömb[5]")])),
    Case("constant_in_a_field_place", ["check", "p.txt"], code=1,
         out=["1. A mezőképző pont operátor előtt nem rekordhivatkozás áll!",
              "2. A mezőképző pont operátor előtt nincs rekordhivatkozás!"],
         project_bytes=project(["X.N<-1", "Ki:S+.SZO"], [("X", "Valós"), ("S", "Sztring")],
                               consts=["N 5", 'SZO "ab"'])),
    Case("return_without_blank", ["check", "p.txt"], code=1,
         out=["3. Nem kulcsszóval és nem is azonosítóval kezdődő utasítás!"],
         project_bytes=project(["I<-F(1)"], [("I", "Egész")],
                               subs=[([("A", "Egész", "I"), ("R", "Egész", "O")], ["F(A)", "R<-A", "return$R"])])),
    Case("exponent_without_number", ["check", "p.txt"], code=1, out=["1. Ismeretlen típusú adat (E+2)!"],
         project_bytes=project(["Ki:E+2+2"], TXT)),
    Case("field_line_with_semicolons", ["check", "p.txt"], code=1,
         out=["2. Hiányzó mezőazonosító és/vagy típusleírás!"],
         project_bytes=project(["Ki:1"], [("P", "REK")], consts=["N 5"], types=["REK Rekord", "  N Egész;;;ring"])),
    Case("typed_file_string_with_chr1", ["run", "p.txt"], code=3,
         err=["A fájl (s.dat) 1. rekordja hibás adatot tartalmaz (CHR(1) karakter egy sztringben)!"],
         project_bytes=project(['NYIT(G,"s.dat","I")', "Be G:S", "Ki:S"],
                               [("G", "Sztring[5] típusú adatokból álló típusos fájl"), ("S", "Sztring[5]")]),
         files={"s.dat": b"ab\x01cd"}),
    Case("typed_file_nan_real", ["run", "p.txt"], code=3,
         err=["A fájl (v.dat) 2. rekordja hibás adatot tartalmaz (nem véges valós szám)!"],
         project_bytes=project(['NYIT(G,"v.dat","I")', "Be G:X", "Be G:X", "Ki:X"],
                               [("G", "Valós típusú adatokból álló típusos fájl"), ("X", "Valós")]),
         files={"v.dat": b"\x00" * 8 + b"\x00\x00\x00\x00\x00\x00\xf8\x7f"}),
    Case("typed_file_infinite_real", ["run", "p.txt"], code=3, err=["(nem véges valós szám)!"],
         project_bytes=project(['NYIT(G,"v.dat","I")', "Be G:X", "Ki:X"],
                               [("G", "Valós típusú adatokból álló típusos fájl"), ("X", "Valós")]),
         files={"v.dat": b"\x00\x00\x00\x00\x00\x00\xf0\x7f"}),
    # -- type sizes at every depth
    Case("nested_record_types", ["check", "p.txt"], code=1,
         out=["A típus helyigénye (78732) meghaladja a megengedett korlátot (65536)!"],
         project_bytes=project(["Ki:1"], types=nested_types(70, 3)),
         limits={resource.RLIMIT_AS: 1 << 30}, needs_unsanitized=True),
    Case("nested_record_types_sanitized", ["check", "p.txt"], code=1,
         out=["A típus helyigénye (78732) meghaladja a megengedett korlátot (65536)!"],
         project_bytes=project(["Ki:1"], types=nested_types(70, 3))),
    # -- deep brackets: a check error, never a stack overflow
    Case("deep_brackets_code", ["check", "p.txt"], code=1,
         out=["Túl mélyen egymásba ágyazott zárójelek (legfeljebb 100 szint lehet)!"],
         project_bytes=project(["I<-" + "(" * deep + "1" + ")" * deep], TXT)),
    Case("deep_square_brackets_code", ["check", "p.txt"], code=1, out=["Túl mélyen egymásba ágyazott zárójelek"],
         project_bytes=project(["Ki:" + "[" * deep + "]" * deep], TXT)),
    Case("deep_brackets_constant", ["check", "p.txt"], code=1, out=["Túl mélyen egymásba ágyazott zárójelek"],
         project_bytes=project(["Ki:N"], consts=["N " + "(" * deep + "1" + ")" * deep])),
    Case("deep_brackets_type_cell", ["check", "p.txt"], code=1, out=["Túl mélyen egymásba ágyazott zárójelek"],
         project_bytes=project(["Ki:1"], [("S", "Sztring[" + "(" * deep + "1" + ")" * deep + "]")])),
    Case("brackets_at_the_limit", ["run", "p.txt"], code=0, out=["1\n"],
         project_bytes=project(["I<-" + "(" * 100 + "1" + ")" * 100, "Ki:I"], TXT)),
    Case("deep_brackets_calls", ["check", "p.txt"], code=1, out=["Túl mélyen egymásba ágyazott zárójelek"],
         project_bytes=project(["Ki:" + "ABS(" * 3000 + "1" + ")" * 3000], TXT)),
    Case("deep_brackets_past_the_line_limit", ["check", "p.txt"], code=1, out=["A sor túl hosszú"],
         project_bytes=project(["I<-" + "(" * 40000 + "1" + ")" * 40000], TXT)),
    # -- huge lines: time and memory linear in the length
    Case("huge_comment_line", ["check", "p.txt"], code=0, out=["Szintaktikailag helyes a projekt!"],
         project_bytes=project(["Ki:1" + "/*abc*/" * (MB // 7)], TXT)),
    Case("huge_expression", ["check", "p.txt"], code=1,
         out=["A sor túl hosszú (megjegyzések nélkül legfeljebb 16384 karakter lehet)!"],
         project_bytes=project(["Ki:1" + "+1" * (MB // 2 - 1)], TXT)),
    Case("huge_type_cell", ["check", "p.txt"], code=1, out=["A sor túl hosszú"],
         project_bytes=project(["Ki:1"], [("S", "Sztring[1" + "+0" * (MB // 2) + "]")])),
    Case("long_expression", ["run", "p.txt"], code=0, out=["8000\n"],
         project_bytes=project(["Ki:1" + "+1" * 7999], TXT)),
    Case("too_many_own_function_calls", ["check", "p.txt"], code=1, out=["A sor túl hosszú"],
         project_bytes=project(["I<-" + "+".join(["FV(1)"] * 8000), "Ki:I"], [("I", "Egész")],
                               subs=[([("X", "Egész", "I"), ("R", "Egész", "O")], ["FV(X)", "R<-X", "return R"])])),
    Case("many_own_function_calls", ["run", "p.txt"], code=0, out=["2700\n"],
         project_bytes=project(["I<-" + "+".join(["FV(1)"] * 2700), "Ki:I"], [("I", "Egész")],
                               subs=[([("X", "Egész", "I"), ("R", "Egész", "O")], ["FV(X)", "R<-X", "return R"])]),
         limits={resource.RLIMIT_AS: 1 << 30}, needs_unsanitized=True),
    # -- many calls in one expression run through the interpreter (a function
    #    that writes, or has an array, is not run natively): time and memory
    #    must stay near linear in the calls, also while results lengthen the text
    Case("many_calls_writing_function", ["run", "p.txt"], code=0, out=["1" * 3200 + "3200\n"],
         project_bytes=project(["I<-" + "+".join(["F(1)"] * 3200), "Ki:I"], [("I", "Egész")],
                               subs=[([("X", "Egész", "I"), ("R", "Egész", "O")],
                                      ["F(X)", "Ki:X,", "R<-X", "return R"])]),
         limits=None if SANITIZED else {resource.RLIMIT_AS: 512 * MB}),
    Case("many_calls_long_string_results", ["run", "p.txt"], code=0, out=["306000\n"],
         project_bytes=project(["I<-" + "+".join(["LENGTH(F(%d))" % (k % 10) for k in range(1200)]), "Ki:I"],
                               [("I", "Egész")],
                               subs=[([("X", "Egész", "I"), ("R", "Sztring", "O")],
                                      ["F(X)", "Ki:X,", 'R<-"' + "a" * 255 + '"', "return R"])]),
         limits=None if SANITIZED else {resource.RLIMIT_AS: 512 * MB}),
    Case("many_calls_real_results", ["run", "p.txt"], code=0, out=["1000.00\n"],
         project_bytes=project(["X<-" + "+".join(["F(1)"] * 3000), "Ki:X"], [("X", "Valós")],
                               subs=[([("X", "Egész", "I"), ("R", "Valós", "O"),
                                       ("T", "Egydimenziós Egész típusú adatokból álló tömb[3]")],
                                      ["F(X)", "T[1]<-X", "R<-X/3", "return R"])]),
         limits=None if SANITIZED else {resource.RLIMIT_AS: 512 * MB}),
    Case("many_tiny_comments", ["check", "p.txt"], code=0, out=["Szintaktikailag helyes a projekt!"],
         project_bytes=project(["Ki:1" + "/**/" * (MB // 4)], TXT)),
    # -- running out of memory
    Case("out_of_memory", ["run", "p.txt"], code=1, err=["Nincs elég memória a szintaktikai ellenőrzéshez!"],
         project_bytes=project(["Ki:1"], [("T%d" % i, "Kétdimenziós Egész típusú adatokból álló tömb[128,128]")
                                          for i in range(4000)]),
         limits={resource.RLIMIT_AS: 256 * MB}, needs_unsanitized=True),
    # -- saving keeps nothing behind (settings are not written by the CLI; see the core tests)
    # -- an output never overwrites an input, whatever names it
    Case("debug_log_is_the_project", ["check", "p.txt", "--debug-log", "p.txt"], code=2,
         err=["A(z) --debug-log " + SAME + " (p.txt) azonos a(z) p.txt projektfájllal"],
         no_err=("Ejnye", "Szintaktikailag"), project_bytes=KI1, after=intact("p.txt", KI1)),
    Case("screen_is_the_project_spelled_otherwise", ["run", "p.txt", "--screen", "./masik/../p.txt"], code=2,
         err=["A(z) --screen " + SAME], no_err=("Ejnye", "A futás befejeződött!"), project_bytes=KI1,
         setup=lambda w: os.makedirs(w + "/masik"), after=intact("p.txt", KI1)),
    Case("svg_is_the_project_through_a_link", ["structogram", "p.txt", "--svg", "kep.svg"], code=2,
         err=["A(z) --svg " + SAME + " (kep.svg) azonos a(z) p.txt projektfájllal"], project_bytes=KI1,
         setup=lambda w: os.symlink("p.txt", w + "/kep.svg"), after=intact("p.txt", KI1)),
    Case("trace_file_is_the_project_by_a_hard_link", ["run", "p.txt", "--trace", "I", "--trace-file", "ny.csv"],
         code=2, err=["A(z) --trace-file " + SAME], project_bytes=KI1,
         setup=lambda w: os.link(w + "/p.txt", w + "/ny.csv"), after=intact("p.txt", KI1)),
    Case("json_debug_log_is_the_project", ["check", "p.txt", "--format", "json", "--debug-log", "./p.txt"],
         code=2, err=["azonos a(z) p.txt projektfájllal"], project_bytes=KI1,
         after=intact("p.txt", KI1)),
    Case("debug_log_is_the_settings", ["check", "p.txt", "--settings", "b.dta", "--debug-log", "b.dta"], code=2,
         err=["azonos a(z) b.dta beállításfájllal"], project_bytes=KI1, files={"b.dta": b"\x01" * 112},
         after=intact("b.dta", b"\x01" * 112)),
    Case("screen_is_the_input", ["run", "p.txt", "--input", "be.txt", "--screen", "be.txt"], code=2,
         err=["azonos a(z) be.txt bemeneti fájllal"], project_bytes=KI1, files={"be.txt": b"7\n"},
         after=intact("be.txt", b"7\n")),
    Case("two_outputs_one_file", ["run", "p.txt", "--screen", "k.txt", "--trace", "I", "--trace-file", "./k.txt"],
         code=2, err=["A(z) --screen és a(z) --trace-file kapcsoló ugyanazt a fájlt"], project_bytes=KI1),
    Case("screen_is_a_folder", ["run", "p.txt", "--screen", "."], code=2, err=["A(z) --screen " + SAME + " (.) egy mappa!"],
         no_err=("Ejnye", "A futás befejeződött!"), project_bytes=KI1),
    Case("debug_log_waits_for_the_project", ["check", "nincs.txt", "--debug-log", "p.txt"], code=2,
         err=["Nincs ilyen fájl (nincs.txt)!"], project_bytes=KI1, after=intact("p.txt", KI1)),
    # -- every wait ends within the time limit or at a signal
    Case("keyboard_wait_endless_wrong_keys", ["run", "p.txt", "--time-limit", "1"], code=3, stdin="yes",
         err=["A futás leállítása megtörtént!"], project_bytes=project(["VARAKOZAS"])),
    Case("billbe_endless_wrong_keys", ["run", "p.txt", "--time-limit", "1"], code=3, stdin="yes",
         err=["A futás leállítása megtörtént!"], project_bytes=project(["K<-BILLBE([#48],[F1],L)"], [("K", "Karakter"), ("L", "Logikai")])),
    Case("jelbe_endless_wrong_keys", ["run", "p.txt", "--time-limit", "1"], code=3, stdin="yes",
         err=["A futás leállítása megtörtént!"], project_bytes=project(["K<-JELBE([#48..#57])"], [("K", "Karakter")])),
    Case("read_endless_refused_lines", ["run", "p.txt", "--time-limit", "1"], code=3, stdin="yes",
         err=["A futás leállítása megtörtént!", "Túl sok elutasított bemenet"], project_bytes=project(["Be:N"], TXT),
         check_err=at_most("A megadott adat nem alakítható egész számmá!", 100)),
    Case("read_endless_refused_lines_sigterm", ["run", "p.txt"], code=3, stdin="yes",
         err=["A futás leállítása megtörtént!"], project_bytes=project(["Be:N"], TXT),
         signal_after=(signal.SIGTERM, 1.0)),
    Case("batch_refused_lines_until_the_limit", ["run", "p.txt", "--input", "x.txt", "--time-limit", "0.3",
                                                 "--format", "json"], code=3,
         out=['"eredmeny": "idokorlat"'], project_bytes=project(["Be:N"], TXT), files={"x.txt": lines(10 ** 7)},
         limits=None if SANITIZED else {resource.RLIMIT_AS: 400 * MB}),
    Case("batch_ends_at_sigterm", ["run", "a.txt", "b.txt", "c.txt", "--time-limit", "50"], code=3,
         err=["a feldolgozás leállítva, 2 projekt kimaradt"], files={"a.txt": ENDLESS, "b.txt": ENDLESS,
                                                                     "c.txt": ENDLESS},
         signal_after=(signal.SIGTERM, 1.0)),
    Case("input_fifo_without_writer", ["run", "p.txt", "--input", "cso", "--time-limit", "5"], code=3,
         err=["Adatmegadás megszakítás!"], project_bytes=project(["Be:N"], TXT), setup=lambda w: fifo(w + "/cso")),
    Case("batch_input_fifo_without_writer", ["run", "p.txt", "p.txt", "--input", "cso"], code=3,
         out=["Összesen: 2 projekt"], project_bytes=project(["Be:N"], TXT), setup=lambda w: fifo(w + "/cso")),
    Case("input_is_a_folder", ["run", "p.txt", "--input", "."], code=2, err=["a bemeneti fájl (.) egy mappa"],
         project_bytes=project(["Be:N"], TXT)),
    Case("time_limit_past_the_clock", ["run", "p.txt", "--time-limit", "1e10"], code=0, out=["200000\n"],
         err=["A futás befejeződött!"], project_bytes=project(["for I<-1,200000", "  J<-I", "Ki:J"], TXT + [("J", "Egész")])),
    # -- a failure is never reported as success
    Case("check_to_a_full_disk", ["check", "p.txt"], code=3, err=["A standard kimenet írása sikertelen!"],
         project_bytes=KI1, stdout_path="/dev/full"),
    Case("check_errors_to_a_full_disk", ["check", "p.txt"], code=3, err=["A standard kimenet írása sikertelen!"],
         project_bytes=project(["Ki:1 DIV 0"]), stdout_path="/dev/full"),
    Case("batch_to_a_full_disk", ["check", "p.txt", "p.txt"], code=3, err=["A standard kimenet írása sikertelen!"],
         project_bytes=KI1, stdout_path="/dev/full"),
    Case("json_to_a_full_disk", ["run", "p.txt", "--format", "json"], code=3,
         err=["A standard kimenet írása sikertelen!"], project_bytes=KI1, stdout_path="/dev/full"),
    Case("hex_literal_into_a_real", ["run", "p.txt"], code=0, out=["5.00\n"],
         project_bytes=project(["X<-0X5", "Ki:X"], [("X", "Valós")])),
    Case("real_literal_overflows_an_integer_parameter", ["run", "p.txt"], code=3, err=["Futási hiba! Túlcsordulás!"],
         no_err=("Ejnye", "A futás befejeződött!"),
         project_bytes=project(["I<-F(2147483648)", "Ki:I"], [("I", "Egész")], subs=FNEV)),
    # -- the trace table: a long commented line in every row, bounded in memory and on disk
    Case("trace_long_commented_lines", ["run", "p.txt", "--trace", "I", "--trace-file", "ny.csv"], code=0,
         project_bytes=project(["I<-0", "for J<-1,60000", "  I<-I+1 /*" + "x" * 20000 + "*/"],
                               [("I", "Egész"), ("J", "Egész")]),
         limits=None if SANITIZED else {resource.RLIMIT_AS: 1 << 30},
         after=lambda w: None if os.path.getsize(w + "/ny.csv") < 80 * MB and
         open(w + "/ny.csv", "rb").read().endswith("méretkorlátot, további sorok nem kerülnek bele.\"\r\n".encode())
         else "ny.csv is %d bytes or lacks its note" % os.path.getsize(w + "/ny.csv")),
    # -- control characters from data files, names with CHR(0), opening errors
    Case("nul_and_esc_in_a_message", ["run", "p.txt"], code=3,
         err=["Futási hiba! A fájlnév (ab␀cd␛[31mRED) CHR(0) karaktert tartalmaz!", "Utasítás hibák (Főprogram):",
              "4. Futási hiba! A fájlnév (ab␀cd␛[31mRED) CHR(0) karaktert tartalmaz!"],
         project_bytes=project(['NYIT(F,"d.txt","I")', "Be F:S", "ZAR(F)", 'NYIT(G,S,"O")'],
                               [("F", "Szövegfájl"), ("G", "Szövegfájl"), ("S", "Sztring")]),
         files={"d.txt": b"ab\0cd\x1b[31mRED\r\n"}, check_err=lambda e: "raw ESC" if "\x1b" in e else None,
         after=lambda w: "ab was created" if os.path.exists(w + "/ab") else None),
    Case("esc_in_a_file_name", ["run", "p.txt"], code=3, err=["Fájl (x␛]0;cím␇y) megnyitási hiba!"],
         project_bytes=project(['NYIT(F,"d.txt","I")', "Be F:S", 'NYIT(G,S,"I")'],
                               [("F", "Szövegfájl"), ("G", "Szövegfájl"), ("S", "Sztring")]),
         files={"d.txt": "x\x1b]0;cím\x07y\r\n".encode("cp1250")},
         check_err=lambda e: "raw ESC" if "\x1b" in e else None),
    Case("file_exists_with_chr0", ["run", "p.txt"], code=3, err=["CHR(0) karaktert tartalmaz!"],
         project_bytes=project(['if FAJLVAN("p.txt"+CHR(0)+"x")', '  Ki:"van"'])),
    Case("full_disk_plus_mode_names_the_file", ["run", "p.txt"], code=3, err=["Fájl (g.dat) írási hiba!"],
         no_err=("Ejnye", "lekérdezési"),
         project_bytes=project(['NYIT(G,"g.dat","O+")', "for I<-1,100000", "  Ki G:I", "  N<-FAJLMERET(G)", "ZAR(G)"],
                               GEG),
         limits={resource.RLIMIT_FSIZE: 8192}),
    Case("batch_line_carries_the_opening_reason", ["check", "p.txt", "rossz.txt"], code=2,
         out=["rossz.txt: nem nyitható meg, kilépési kód 2: A megnyitás sikertelen! Hiányzó Adatszerkezeti táblázat!"],
         project_bytes=KI1, files={"rossz.txt": b"Ki:1\r\n"}),
    Case("batch_line_with_a_nul", ["run", "p.txt", "p.txt"], code=3,
         out=["p.txt: futási hiba, kilépési kód 3: Futási hiba! A fájlnév (ab␀cd) CHR(0) karaktert tartalmaz!"],
         project_bytes=project(['NYIT(F,"d.txt","I")', "Be F:S", "ZAR(F)", 'NYIT(G,S,"O")'],
                               [("F", "Szövegfájl"), ("G", "Szövegfájl"), ("S", "Sztring")]),
         files={"d.txt": b"ab\0cd\r\n"}),
    Case("check_a_folder", ["check", "mappa.txt"], code=2, err=["A(z) mappa.txt mappa, nem fájl!"],
         no_err=("Ejnye", "Nincs ilyen fájl"), setup=lambda w: os.makedirs(w + "/mappa.txt")),
    # -- relative file names resolve against the project's folder
    Case("relative_names_from_another_folder", ["run", "../proj/p.txt"], code=0, cwd="masik",
         out=["van\n42\nnincs\n"], project_name="proj/p.txt",
         project_bytes=None,
         setup=lambda w: (os.makedirs(w + "/proj"),
                          open(w + "/proj/p.txt", "wb").write(project(
                              ['if FAJLVAN("adat.txt")', '  Ki:"van"', 'NYIT(F,"adat.txt","I")', "Be F:N", "Ki:N",
                               "ZAR(F)", 'if NOT FAJLVAN("nincs.txt")', '  Ki:"nincs"'], TXT)),
                          open(w + "/proj/adat.txt", "wb").write(b"42\r\n"))),
]


def main():
    root = tempfile.mkdtemp(prefix="brevio-hostile-")
    failed = 0
    ran = 0
    try:
        for c in CASES:
            if FILTERS and not any(f in c.name for f in FILTERS):
                continue
            if c.needs_unsanitized and SANITIZED:
                continue
            ran += 1
            start = time.monotonic()
            fails = run_case(c, root)
            took = time.monotonic() - start
            if fails:
                failed += 1
                print("FAIL %s (%.1f s)" % (c.name, took))
                for f in fails:
                    print("   " + f)
            else:
                print("ok   %s (%.1f s)" % (c.name, took))
    finally:
        # FIFOs and sparse files go with the folder.
        shutil.rmtree(root, ignore_errors=True)
    print("%d hostile case(s), %d failed" % (ran, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
