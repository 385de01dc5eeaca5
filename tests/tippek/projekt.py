"""Builds project files from the hint table's cases (tippek.txt)."""


def table(rows):
    head = "Funkció".ljust(32) + "Azonosító".ljust(14) + "Típus".ljust(32) + "Jelleg".ljust(8)
    lines = [head, "_" * 86]
    for name, typ, kind in rows:
        lines.append("adat".ljust(32) + name.ljust(14) + typ.ljust(32) + kind.ljust(8))
    lines.append(" " * 86)
    return lines


def project_lines(case):
    """case: {"modulok": [{"nev", "valtozok": [(n, t, j)], "kod": [...]}], "konstans": [...], "tipus": [...]}"""
    out = []
    if case.get("konstans"):
        out += ["Konstans", ""] + case["konstans"] + [""]
    if case.get("tipus"):
        out += ["Típus", ""] + case["tipus"] + [""]
    mods = case["modulok"]
    out += table(mods[0]["valtozok"]) + [""] + mods[0]["kod"]
    for m in mods[1:]:
        out += [""] + table(m["valtozok"]) + [""] + m["kod"]
    return out


def parse(path):
    """The cases of the table file: blocks opened by '== name'."""
    cases = []
    cur = None
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            if line.startswith("#") or not line.strip():
                continue
            if line.startswith("== "):
                cur = {"nev": line[3:].strip(), "parancs": "check", "bemenet": [], "konstans": [], "tipus": [],
                       "modulok": [{"nev": "", "valtozok": [], "kod": []}]}
                cases.append(cur)
                continue
            key, _, val = line.partition(":")
            val = val[1:] if val.startswith(" ") else val
            mod = cur["modulok"][-1]
            if key == "futtat":
                cur["parancs"] = "run"
            elif key == "modul":
                cur["modulok"].append({"nev": val, "valtozok": [], "kod": []})
            elif key == "valtozo":
                n, t, j = val.split("|")
                mod["valtozok"].append((n.strip(), t.strip(), j.strip()))
            elif key == "kod":
                mod["kod"].append(val.replace("\\t", "\t"))
            elif key in ("konstans", "tipus"):
                cur[key].append(val)
            elif key == "bemenet":
                cur["bemenet"].append(val)
            elif key in ("uzenet", "tipp"):
                cur[key] = val
            else:
                raise ValueError(f"{path}: unknown key {key!r} in {cur['nev']}")
    return cases


def write(case, path):
    with open(path, "wb") as f:
        f.write("".join(l + "\r\n" for l in project_lines(case)).encode("cp1250"))
