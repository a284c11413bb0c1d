#!/usr/bin/python3
"""tavlor-calc's --csv and --json against its --report: both parse with Python's own csv and
json modules, carry the same values, and each value the report prints is that value to the
report's printed digits. Run as: data_matches_report.py TAVLOR-CALC DATA-FOLDER"""
import csv
import io
import json
import os
import re
import struct
import subprocess
import sys

CALC, DATA = os.path.abspath(sys.argv[1]), sys.argv[2]
failures = []


def run(arguments):
    done = subprocess.run([CALC] + arguments, capture_output=True, cwd=DATA, check=False)
    if done.returncode != 0:
        raise SystemExit(f"FAIL: {' '.join(arguments)}: status {done.returncode}: {done.stderr.decode()}")
    return done.stdout


def check(what, value, printed, decimals):
    """A value printed with this many decimals is the value rounded to them."""
    if abs(float(value) - float(printed)) > 0.5 * 10 ** -decimals + 1e-9 * abs(float(value)):
        failures.append(f"{what}: {value} is printed as {printed}")


def single(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def check_single(what, text):
    """A single precision value is written as the fewest digits that read back as that float."""
    value = single(float(text))
    shortest = next(f"{value:.{p}g}" for p in range(1, 10) if single(float(f"{value:.{p}g}")) == value)
    digits = lambda t: len(re.sub(r"[-.]|e.*", "", t).strip("0"))
    if single(float(text)) != value or digits(text) > digits(shortest):
        failures.append(f"{what}: {text} is not the shortest text of the float {shortest}")


def data_of(arguments):
    """The CSV records and the JSON cases, which must agree value for value."""
    records = list(csv.DictReader(io.StringIO(run(arguments + ["--csv"]).decode(), newline="")))
    cases = json.loads(run(arguments + ["--json"]))["cases"]
    if len(cases) != 1:
        failures.append(f"{arguments[0]}: {len(cases)} JSON cases")
    case = cases[0]
    rows = case.get("rows") or [{}]
    if len(rows) != len(records):
        failures.append(f"{arguments[0]}: {len(records)} CSV records for {len(rows)} JSON rows")
    for record, row in zip(records, rows):
        for name, value in list(case["values"].items()) + list(row.items()):
            text = record[name]
            same = (value is None and text == "") or (isinstance(value, bool) and text == str(value).lower()) or \
                (isinstance(value, str) and text == value) or \
                (isinstance(value, (int, float)) and not isinstance(value, bool) and float(text) == value)
            if not same:
                failures.append(f"{arguments[0]} {name}: CSV {text!r}, JSON {value!r}")
    return case, records


def report_of(arguments):
    return run(arguments + ["--report"]).decode("cp437").split("\r\n")


def numbers(line, slices):
    try:
        return [float(line[a:b]) for a, b in slices]
    except ValueError:
        return None


def check_rows(name, arguments, layout):
    """Table rows: (column, slice, decimals) of each printed number; the label at its column."""
    case, records = data_of(arguments)
    slices = [s for _, s, _ in layout]
    printed = [line for line in report_of(arguments) if len(line) > slices[-1][0] and numbers(line, slices)]
    if len(printed) != len(records):
        failures.append(f"{name}: {len(printed)} printed rows for {len(records)} records")
    for line, record in zip(printed, records):
        for (column, cut, decimals), value in zip(layout, numbers(line, slices)):
            check(f"{name} {column}", record[column], value, decimals)
    return case, report_of(arguments)


def check_line(name, report, pattern, values_and_decimals):
    found = [re.search(pattern, line) for line in report]
    found = [m for m in found if m]
    if not found:
        failures.append(f"{name}: no line matches {pattern!r}")
        return
    for group, (value, decimals) in zip(found[0].groups(), values_and_decimals):
        check(f"{name} {pattern}", value, group, decimals)


case, report = check_rows("steam-table", ["steam-table", "--pressure", "125", "--temperature", "345", "--max-drop", ".75"],
                          [("flow_lb_per_h", (7, 14), 0), ("inside_diameter_in", (38, 44), 3),
                           ("pressure_drop_psi_per_100ft", (52, 60), 2), ("velocity_ft_per_min", (70, 75), 0)])
values = case["values"]
steam_table = ["steam-table", "--pressure", "125", "--temperature", "345", "--max-drop", ".75"]
for name in ("specific_volume_ft3_per_lb", "viscosity_cp"):
    check_single(f"steam-table {name} in CSV", data_of(steam_table)[1][0][name])
    check_single(f"steam-table {name} in JSON",
                 re.search(f'"{name}":([-+.\\de]+)', run(steam_table + ["--json"]).decode()).group(1))
check_line("steam-table", report, r"SPEC VOL = *([\d.]+) CF/LB.*VISC = *([\d.]+) CPS",
           [(values["specific_volume_ft3_per_lb"], 4), (values["viscosity_cp"], 4)])

check_rows("gas-table", ["gas-table", "--pressure", "250", "--temperature", "60", "--specific-gravity", ".75",
                         "--viscosity", ".011", "--max-drop", ".7"],
           [("flow_scf_per_h", (8, 15), 0), ("inside_diameter_in", (38, 44), 3),
            ("pressure_drop_psi_per_100ft", (54, 60), 3), ("velocity_ft_per_min", (70, 75), 0)])

check_rows("liquid-table", ["liquid-table", "--material", "2", "--liquid", "RESIN", "--viscosity", "1225",
                            "--specific-gravity", ".96", "--temperature", "185", "--max-velocity", "3.5"],
           [("flow_gpm", (9, 14), 0), ("inside_diameter_in", (38, 44), 3), ("head_loss_ft_per_100ft", (54, 60), 1),
            ("velocity_ft_per_s", (71, 75), 1)])

line = ["steam-line", "--pressure", "1350", "--temperature", "975", "--flow", "600000", "--length", "1000",
        "--points", "10"]
for capability in (["--inside-diameter", "12.5"], ["--min-end-pressure", "1325"]):
    case, report = check_rows("steam-line", line + capability,
                              [("start_ft", (8, 16), 2), ("end_ft", (21, 29), 2), ("start_pressure_psig", (31, 38), 2),
                               ("pressure_loss_psi", (43, 48), 2), ("end_pressure_psig", (53, 60), 2),
                               ("start_velocity_ft_per_min", (64, 70), 0), ("end_velocity_ft_per_min", (75, 81), 0),
                               ("start_specific_volume_ft3_per_lb", (85, 93), 4),
                               ("end_specific_volume_ft3_per_lb", (97, 105), 4),
                               ("start_viscosity_cp", (107, 116), 5), ("end_viscosity_cp", (118, 127), 5)])
    values = case["values"]
    check_line("steam-line", report, r"TOTAL PRESSURE LOSS = *([\d.]+) PSI .* = *([\d.]+) PSIG",
               [(values["total_pressure_loss_psi"], 2), (values["end_of_line_pressure_psig"], 2)])

check_rows("stock-sizing", ["stock-sizing", "--stock", "7", "--flow", "3485", "--consistency", "5",
                            "--max-velocity", "9", "--min-velocity", "1.75"],
           [("nominal_size_in", (18, 22), 1), ("velocity_ft_per_s", (38, 44), 2), ("head_loss_ft_per_100ft", (63, 69), 2)])

friction = ["stock-friction", "--stock", "2", "--material", "1", "--temperature", "175", "--flow", "3485",
            "--inside-diameter", "10.42", "--consistency", "5", "--length", "542"]
case, _ = data_of(friction)
report, values = report_of(friction), case["values"]
for label, name, decimals in [("FRICTION HEAD LOSS PER 100 FEET", "head_loss_ft_per_100ft", 1),
                              ("TOTAL FRICTION HEAD THIS SEGMENT", "total_friction_head_ft", 1),
                              ("V MAX", "v_max_ft_per_s", 1), ("ACTUAL VELOCITY", "velocity_ft_per_s", 1),
                              ("V WATER", "v_water_ft_per_s", 1), ("VELOCITY HEAD", "velocity_head_ft", 1)]:
    check_line("stock-friction", report, "^ {11}" + label + r" += +([\d.]+) ", [(values[name], decimals)])

if failures:
    print("\n".join("FAIL: " + f for f in failures[:40]))
    sys.exit(1)
print("PASS")
