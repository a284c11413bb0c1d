#!/usr/bin/python3
"""tavlor-calc's cases worked on several threads give what one thread gives: the same bytes on
standard output and on standard error, in the same order, and the same status, for every
calculation and format, with refused values, warnings and faults between the cases, with more
cases than the threads hold in flight, from a file and from a pipe. Run as:
jobs_match.py TAVLOR-CALC DATA-FOLDER"""
import os
import subprocess
import sys
import tempfile

CALC, DATA = os.path.abspath(sys.argv[1]), sys.argv[2]
CASES = 200  # more than --jobs 3 keeps in flight (64 a thread)
failures = []


def steam_line(k):
    if k % 7 == 3:
        return {"pressure": "15", "flow": "200000", "length": "5000", "inside-diameter": "2"}  # runs out of pressure
    if k % 7 in (1, 5):  # refused at 360 F: steam at 150 psig condenses below 366 F
        return {"pressure": "150", "temperature": str(360 + k), "steam-model": "if97", "inside-diameter": "6"}
    if k % 2:
        return {"pressure": str(100 + k), "min-end-pressure": str(60 + k % 20)}
    return {"pressure": str(100 + k), "inside-diameter": str(4 + k % 5)}


# Each calculation: the options of every case, and each case's own cells (a refused value, a
# fault and a warning among them).
CALCULATIONS = {
    "steam-properties": ([], lambda k: {
        "pressure": ["125", "-5", "1e30", str(50 + k)][k % 4],
        "temperature": ["345", "400", "400", str(400 + k)][k % 4], "steam-model": "if97" if k % 8 == 7 else ""}),
    "friction-factor": (["--inside-diameter", "6"], lambda k: {
        "reynolds": ["0", "abc", str(2000 + 997 * k)][k % 3] if k % 5 < 2 else str(4000 + 1000 * k)}),
    "steam-line": (["--temperature", "450", "--flow", "20000", "--length", "500", "--points", "10"], steam_line),
    "steam-table": (["--temperature", "400"], lambda k: {
        "pressure": str(25 + 5 * k), "temperature": "345" if k % 6 == 1 else "",
        "max-drop": ["0", ".75", ".5", "1"][k % 4] if k % 9 else ".25", "steam-model": "if97" if k % 5 == 2 else ""}),
    "liquid-table": (["--water-characteristics", "N", "--viscosity", "20", "--specific-gravity", ".9",
                      "--temperature", "60", "--max-velocity", "5"], lambda k: {
        "material": str(1 + k % 9), "liquid": "WATER" if k % 3 == 0 else "OIL",
        "water-characteristics": "Y" if k % 3 == 0 else "",
        "viscosity": "1e-30" if k % 11 == 4 else "", "specific-gravity": "1e30" if k % 11 == 4 else "",
        "max-velocity": "1e30" if k % 11 == 4 else str(2 + k % 7)}),
    "gas-table": (["--temperature", "60", "--specific-gravity", ".6", "--viscosity", ".011"], lambda k: {
        "pressure": str(10 * k), "specific-gravity": "1e30" if k % 8 == 2 else "",
        "viscosity": "1e-30" if k % 8 == 2 else "", "max-drop": "0" if k % 8 == 5 else str(.1 + k % 5 * .1)}),
    "stock-sizing": (["--consistency", "3", "--max-velocity", "8", "--min-velocity", "3"], lambda k: {
        "stock": str(1 + k % 9), "flow": ["-1000", "1e30"][k % 2] if k % 6 == 1 else str(500 + 50 * k),
        "consistency": "9" if k % 10 == 7 else ""}),
    "stock-friction": (["--material", "1", "--temperature", "100", "--inside-diameter", "6", "--consistency", "3",
                        "--length", "100"], lambda k: {
        "stock": "20" if k % 9 == 4 else str(1 + k % 14), "flow": "-1000" if k % 9 == 6 else str(200 + 40 * k)}),
}
REPORTS = {"steam-line", "steam-table", "liquid-table", "gas-table", "stock-sizing", "stock-friction"}


def cases_file(cells):
    """A cases file of every case's cells: a column for each option any case gives."""
    rows = [cells(k) for k in range(CASES)]
    names = sorted({name for row in rows for name in row})
    lines = [",".join(names)] + [",".join(row.get(name, "") for name in names) for row in rows]
    return ("\r\n".join(lines) + "\r\n").encode()


def run(arguments, stdin=None):
    done = subprocess.run([CALC] + arguments, input=stdin, capture_output=True, cwd=DATA, check=False)
    if b"ThreadSanitizer" in done.stderr:
        raise SystemExit(f"FAIL: {' '.join(arguments)}: a data race:\n{done.stderr.decode(errors='replace')}")
    return done.returncode, done.stdout, done.stderr


def same(what, expected, got):
    for name, a, b in zip(("status", "standard output", "standard error"), expected, got):
        if a != b:
            at = next((k for k in range(min(len(a), len(b))) if a[k] != b[k]), min(len(a), len(b))) \
                if isinstance(a, bytes) else 0
            failures.append(f"{what}: the {name} differs from --jobs 1's (at byte {at}): {b[max(at - 40, 0):at + 80]!r}")


def compare(what, arguments, path, data):
    """--jobs 1 against the default and several threads, from the file and from a pipe."""
    one = run(arguments + ["--cases", path, "--jobs", "1"])
    if one[0] not in (0, 1, 2) or not one[1]:
        failures.append(f"{what}: --jobs 1 gave status {one[0]} and {len(one[1])} bytes: {one[2][:300]!r}")
    for jobs in (["--jobs", "4"], ["--jobs", "3"], []):
        same(f"{what} {' '.join(jobs) or '(default --jobs)'}", one, run(arguments + ["--cases", path] + jobs))
    same(f"{what} --jobs 4 --cases - from a pipe", one, run(arguments + ["--cases", "-", "--jobs", "4"], stdin=data))
    return one


with tempfile.TemporaryDirectory(prefix="tavlor-calc-jobs-") as folder:
    told = set()
    for calculation, (options, cells) in CALCULATIONS.items():
        data = cases_file(cells)
        path = os.path.join(folder, calculation + ".csv")
        with open(path, "wb") as f:
            f.write(data)
        formats = [[], ["--csv"], ["--json"], ["--csv", "--units", "si"]] + \
            ([["--report"]] if calculation in REPORTS else [])
        for output in formats:
            dated = ["--date", "01-02-2026"] if calculation in REPORTS else []
            status, _, err = compare(f"{calculation} {' '.join(output) or 'text'}", [calculation] + options + dated + output,
                                     path, data)
            told.update(kind for kind, said in (("refusal", b"is refused"), ("warning", b"warning:"),
                                                ("fault", b"cannot")) if said in err)
    if told != {"refusal", "warning", "fault"}:
        failures.append(f"the cases tell only {sorted(told)}: each of refusal, warning and fault was meant")

    # A record that is no case stops the run once the cases before it are written.
    lines = cases_file(CALCULATIONS["steam-table"][1]).split(b"\r\n")
    broken = b"\r\n".join(lines[:60] + [b"1,2,3,4,5"] + lines[60:])
    path = os.path.join(folder, "broken.csv")
    with open(path, "wb") as f:
        f.write(broken)
    status, out, err = compare("steam-table --csv, a record that is no case", ["steam-table", "--csv"], path, broken)
    written = out.count(b"\r\n")
    if status != 2 or b"case 60 (line 61) has 5 fields" not in err or written < 50:
        failures.append(f"the record that is no case: status {status}, {written} lines, {err[-300:]!r}")

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
