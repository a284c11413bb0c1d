#!/usr/bin/python3
"""tavlor-calc's IF97 steam model against python3-iapws over random superheated states from 0
to 3000 psig up to 1600 F and over a grid of region 3 and its borders up to 14489 psig:
specific volume and viscosity agree to 1 part in 10^6, and so do the saturation temperature
and the superheat it reports; the model refuses the states below saturation that the dialogs
refuse. Skipped when the iapws module is not installed.
Run as: if97_matches_iapws.py TAVLOR-CALC DATA-FOLDER"""
import csv
import io
import math
import os
import random
import struct
import subprocess
import sys
import tempfile

try:
    from iapws import IAPWS97
except ImportError:
    print("SKIP: the python3 module iapws is not installed")
    sys.exit(0)

CALC = os.path.abspath(sys.argv[1])
ATMOSPHERE_PSI = 14.696
MPA_PER_PSI = 0.006894757293168
FT3_PER_LB_PER_M3_PER_KG = 16.01846337396
TOLERANCE = 1e-6
failures = []


def megapascal(p_psig):
    return (p_psig + ATMOSPHERE_PSI) * MPA_PER_PSI


def kelvin(t_f):
    return (t_f - 32) / 1.8 + 273.15


def fahrenheit(t_k):
    return (t_k - 273.15) * 1.8 + 32


def psig(p_mpa):
    return p_mpa / MPA_PER_PSI - ATMOSPHERE_PSI


def b23_temperature_k(p_mpa):
    """IF97's boundary between regions 2 and 3, as its release gives it."""
    return 0.57254459862746e3 + math.sqrt((p_mpa - 0.13918839778870e2) / 0.10192970039326e-2)


def saturation_f(p_psig):
    return fahrenheit(IAPWS97(P=megapascal(p_psig), x=1).T)


def single(text):
    """The single-precision number tavlor-calc reads a text as, exactly."""
    return struct.unpack("f", struct.pack("f", float(text)))[0]


def calc(arguments):
    return subprocess.run([CALC] + arguments, capture_output=True, check=False)


def compare(what, suite, reference, scale=None):
    """Agreement to 1 part in 10^6 of the reference, or of `scale` for a difference."""
    if abs(suite - reference) > TOLERANCE * abs(reference if scale is None else scale):
        failures.append(f"{what}: tavlor-calc {suite!r}, iapws {reference!r}")


# Single-precision inputs: the states are those of numbers a float holds exactly enough.
rng = random.Random(97)
states = []
while len(states) < 400:
    p = round(rng.uniform(0, 3000), 2)
    t = round(rng.uniform(saturation_f(p) + 0.5, 1600), 2)
    states.append((p, t))
states += [(0, 213), (3000, 1600), (3000, 700), (2000, 1472.5), (125, 500)]
# Just above saturation in region 3, where the vapour root lies next to the two-phase loop.
states += [(p, round(saturation_f(p) + 0.2, 2)) for p in (2400, 2600, 2800, 3000)]
# Region 3 for steam over its whole range: at 40 pressures from its lowest (16.6 MPa) to the
# formulation's 100 MPa, from the saturation line (the critical temperature above the critical
# pressure) to the boundary with region 2, and half a degree either side of that boundary.
CRITICAL_F, CRITICAL_PSIG = fahrenheit(647.096), psig(22.064)
for k in range(40):
    p = min(round(psig(16.6 * (100 / 16.6) ** (k / 39)), 2), 14489)
    low = saturation_f(p) if p < CRITICAL_PSIG else CRITICAL_F
    high = fahrenheit(b23_temperature_k(megapascal(p)))
    states += [(p, round(low + 0.2 + (high - low) * (j / 14) ** 1.5, 2)) for j in range(15)]
    states += [(p, round(high + d, 2)) for d in (-0.5, 0.5)]
# Next to the critical point, where the isotherms are all but flat.
states += [(p, t) for p in range(3150, 3310, 10) for t in (705.2, 705.5, 706, 707, 708, 710, 712, 715, 720)]

with tempfile.NamedTemporaryFile("w", suffix=".csv", newline="", delete=False) as cases:
    writer = csv.writer(cases, lineterminator="\r\n")
    writer.writerow(["pressure", "temperature"])
    writer.writerows(states)
try:
    done = calc(["steam-properties", "--steam-model", "if97", "--cases", cases.name, "--csv"])
finally:
    os.unlink(cases.name)
if done.returncode != 0:
    raise SystemExit(f"FAIL: status {done.returncode}: {done.stderr.decode()}")
records = list(csv.DictReader(io.StringIO(done.stdout.decode(), newline="")))
if len(records) != len(states):
    raise SystemExit(f"FAIL: {len(records)} records for {len(states)} states")

for (p, t), record in zip(states, records):
    # tavlor-calc reads its inputs in single precision, as the dialogs do.
    p_in, t_in = single(record["pressure_psig"]), single(record["temperature_f"])
    state = IAPWS97(P=megapascal(p_in), T=kelvin(t_in))
    where = f"{p} psig {t} F"
    if record["steam_model"] != "if97":
        failures.append(f"{where}: steam_model {record['steam_model']}")
    compare(f"{where}: specific volume", float(record["specific_volume_ft3_per_lb"]), state.v * FT3_PER_LB_PER_M3_PER_KG)
    compare(f"{where}: viscosity", float(record["viscosity_cp"]), state.mu * 1000)
    if megapascal(p_in) >= 22.064:
        # Above the critical pressure there is no saturation line.
        if record["saturation_temperature_f"] or record["superheat_f"]:
            failures.append(f"{where}: saturation {record['saturation_temperature_f']!r} above the critical pressure")
        continue
    saturation = saturation_f(p_in)
    compare(f"{where}: saturation temperature", float(record["saturation_temperature_f"]), saturation)
    # The superheat is a difference of two temperatures: to 1 part in 10^6 of the saturation one.
    compare(f"{where}: superheat", float(record["superheat_f"]), t_in - saturation, saturation)

# The refusal the dialogs make, and the allowance of 1 F below saturation.
refused = calc(["steam-properties", "--steam-model", "if97", "--pressure", "125", "--temperature", "345"])
if refused.returncode != 2 or b"condenses below 353 DEGREES F" not in refused.stderr:
    failures.append(f"125 psig at 345 F: status {refused.returncode}, {refused.stderr.decode()!r}")
# Within 1 F below saturation: dry saturated steam, in region 2 and in region 3.
for p, below in ((125, 0.37), (1000, 0.9), (2800, 0.5), (3000, 0.9), (3150, 0.5), (3180, 0.3), (3185, 0.3)):
    t = f"{saturation_f(p) - below:.2f}"
    taken = calc(["steam-properties", "--steam-model", "if97", "--pressure", str(p), "--temperature", t, "--csv"])
    if taken.returncode != 0:
        failures.append(f"{p} psig at {t} F: status {taken.returncode}")
        continue
    record = next(csv.DictReader(io.StringIO(taken.stdout.decode(), newline="")))
    vapour = IAPWS97(P=megapascal(single(p)), x=1)
    compare(f"{p} psig at {t} F as dry saturated steam: specific volume",
            float(record["specific_volume_ft3_per_lb"]), vapour.v * FT3_PER_LB_PER_M3_PER_KG)
    compare(f"{p} psig at {t} F as dry saturated steam: viscosity", float(record["viscosity_cp"]), vapour.mu * 1000)

for failure in failures[:20]:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
