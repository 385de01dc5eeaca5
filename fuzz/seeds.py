#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target into OUT/<target>/.

Seeds come from the whole-program tests and examples (project files, their
code lines and expressions, settings files) and from a few hand-made inputs
over the fuzz targets' fixed project. Usage: seeds.py ROOT OUT
"""
import hashlib
import pathlib
import re
import sys

root, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])


def put(target, data):
    if isinstance(data, str):
        data = data.encode("utf-8")
    d = out / target
    d.mkdir(parents=True, exist_ok=True)
    (d / hashlib.sha1(data).hexdigest()).write_bytes(data)


projects = sorted(list((root / "tests/programs").glob("*.txt")) + list((root / "examples").glob("*.txt")))
code_lines, exprs, mains = [], [], []
for f in projects:
    raw = f.read_bytes()
    put("Projektfajl_fuzz", raw)
    lines = raw.decode("cp1250", errors="replace").replace("\r\n", "\n").split("\n")
    code_lines += lines
    # The main program's code: after the first table's closing blank line, up to the next blank line.
    try:
        start = next(i for i, s in enumerate(lines) if s.startswith("Funkci"))
        blank = lines.index("", start)
        end = lines.index("", blank + 1) if "" in lines[blank + 1:] else len(lines)
        mains.append("\n".join(lines[blank + 1:end]))
    except (StopIteration, ValueError):
        pass
    for s in lines:
        t = s.strip()
        for pre in ("Ki:", "if ", "while ", "until ", "return "):
            if t.startswith(pre):
                exprs.append(t[len(pre):])
        if "<-" in t:
            exprs.append(t.split("<-")[-1])

for s in code_lines:
    put("SorElokeszites_fuzz", b"\x0e" + s.encode("utf-8"))
    put("SorElokeszites_fuzz", b"\x01" + s.encode("utf-8"))

fixed_exprs = [
    "I+J*2", "(I+1)*(J-1) DIV 3", "X/2+PI", "S+'d'+SZO", "RS+S", "T[I]", "T[T[1] DIV 10]", "M[2,3]", "KM[2,1]",
    "KT[3]", "P.X+P.Y", "SZT[2].Y", "FGV(I)", "REK(3)+FGV(2)", "H*[1..5]+[7]", "#65 IN KH", "C IN ['a'..'z']",
    "LENGTH(S)", "COPY(S,2,1)", "POS('b',S)", "VAL(\"12\")", "STR(I)", "CHR(65)", "ASC(C)", "ROUND(X)", "INT(X)",
    "SQRT(2.0)", "ABS(J)", "NOT L AND (I<J) OR (S<>\"\")", "BILLBE", "JELBE", "S[2]", "RS[1]", "N MOD 3",
    "BALTOLT(S,5)", "JOBBTOLTCH(S,6,'*')", "VSTR(X,3)", "RANDOM(6)", "1.5E3*2", "#1000", "'ő'+'ű'",
    "[]", "((((1))))", "T", "P", "SZT[1]", "ENTER", "F1",
]
for e in exprs + fixed_exprs:
    for opc in (b"\x00", b"\x01", b"\x02"):
        put("KifKiert_fuzz", opc + e.encode("utf-8"))

fixed_programs = [
    "I<-0\nwhile I<5\n  I<-I+1\n  Ki:I,\nKi:\"\"",
    "for I<-1,10\n  T[I]<-I*I\nKi:T[5]",
    "repeat\n  J<-J+1\nuntil J>3",
    "if I>0\n  Ki:1\nelse if I<0\n  Ki:2\nelse\n  Ki:3",
    "ELJ(I)\nKi:FGV(I)+REK(4)",
    "S<-\"alma\"\nS[2]<-'x'\nRS<-S+S\nKi:S,RS",
    "P.X<-1\nSZT[2]<-P\nM[1,2]<-SZT[2].X",
    "H<-[1..5]\nKH<-['a','c']\nL<-3 IN H\nKi:L",
    "X<-1.5\nfor X<-0.5,2.5,0.5\n  Ki:X",
    "Be:I\nKi:I",
    "KEPTORLES\nIR(1,1,\"abc\")\nKARSZIN(2)\nINVERZIR\nNORMALIR\nKIIRAS(\"x\")",
    "RANDOMSEED(5)\nKi:RANDOM(10)",
    "I<-J<-3\nKi:I,J",
    "Ki:REK(3)\fif K<1\n  ER<-1\nelse\n  ER<-K*REK(K-1)\nreturn ER",
    "Ki:REK(30)\fER<-REK(K+1)\nreturn ER",
]
for m in mains + fixed_programs:
    put("Utasitas_fuzz", m)

for f in sorted(list(root.glob("tests/**/*.dta"))):
    raw = f.read_bytes()
    put("Beallitas_fuzz", raw)
    put("Beallitas_fuzz", raw[:-1])
    put("Beallitas_fuzz", raw + b"\0")

data_files = [b"12\r\n-3\r\n+7\r\n", b"1.5 2e3\r\n-0.25\r\n", b"abc\r\ndef", b"", b"\xf5\xfb\xe1\r\nx\ny",
              b"1 2 3\r\n4,5\r\n", b"\x00\x01\x02\x03\x04\x05\x06\x07", b"  42  \r\n\r\n"]
for p in range(10):
    for d in data_files:
        put("SzovegFajl_fuzz", bytes([p]) + d)

# Typed-file reads: the option byte picks the element type and program; the
# rest is the file, including bytes that are no value of the type.
nan = b"\x00\x00\x00\x00\x00\x00\xf8\x7f"
inf = b"\x00\x00\x00\x00\x00\x00\xf0\x7f"
typed_files = [b"", b"\x01\x00\x00\x00\x02\x00\x00\x00", b"\x00" * 8 + nan, inf, b"ab\x01cd", b"abcde" * 3,
               b"\x00" * 8 + b"xy\x01" + b"\xff" * 33 + b"\x01", nan * 3, b"\x7f" * 64, b"\x00" * 45]
for p in range(21):
    for d in typed_files:
        put("TipFajl_fuzz", bytes([p]) + d)

# Generated projects: constants \f types \f main table \f main code \f subroutines (table \v code).
def gen(consts="", types="", rows="", code="", subs=()):
    return "\f".join([consts, types, rows, code] + ["%s\v%s" % s for s in subs])

nested = ["T0 Rekord", "  A Egész"]
for k in range(1, 12):
    nested += ["T%d Rekord" % k] + ["  M%d T%d" % (j, k - 1) for j in range(3)]
generated = [
    gen(types="\n".join(nested), rows="X T11", code="Ki:1"),
    gen(types="PONT Rekord\n  X Egész\n  Y Valós\nPT Egydimenziós PONT típusú adatokból álló tömb[300]",
        rows="P PONT\nT PT\nI Egész", code="P.X<-1\nT[2]<-P\nKi:T[2].X"),
    gen(rows="M Kétdimenziós Valós típusú adatokból álló tömb[100,100]", code="Ki:1"),
    gen(rows="S Sztring[" + "(" * 150 + "5" + ")" * 150 + "]", code="Ki:1"),
    gen(consts="N " + "(" * 150 + "1" + ")" * 150, code="Ki:N"),
    gen(rows="I Egész", code="I<-" + "(" * 120 + "1" + ")" * 120),
    gen(rows="I Egész\nT Egydimenziós Egész típusú adatokból álló tömb[5]\nS Sztring",
        code="I<-T[[1]]\nI<-T[[]]\nS<-S[[1]]"),
    gen(code='KIIRAS("a",1,1,0)X(1)'),
    gen(rows="I Egész", code="I<-" + "+".join(["F(1)"] * 200) + "\nKi:I",
        subs=[("X Egész\tI\nR Egész\tO", "F(X)\nR<-X\nreturn R")]),
    gen(rows="I Egész", code="Ki:1" + "/*a*/" * 300),
    gen(consts="N 10\nK 'a'", types="R Rekord\n  N Egész", rows="P R\nI Egész", code="P.N<-5\nKi:P.N"),
]
for g in generated:
    put("ProjektGeneralo_fuzz", g)

# The generator's choices: longer inputs from the start make larger projects.
for n in range(16):
    put("GeneraltProjekt_fuzz", hashlib.sha512(b"%d" % n).digest() * (4 + 4 * n))
