#!/usr/bin/python3
"""Writes docs/accuracy.md and its plots: the suite's steam specific volume and viscosity
against IAPWS-IF97 and the IAPWS viscosity formulation over the superheated states the
programs are used in, for both of its steam models (classic and if97), its friction factor
against Colebrook's equation, what both do to a steam table's pressure drop per 100 ft, and
how far the two steam models' steam tables differ. Every suite value comes from tavlor-calc.

    accuracy.py TAVLOR-CALC OUTPUT-FOLDER
"""
import csv
import io
import math
import os
import subprocess
import sys
import tempfile

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy  # noqa: E402
import fluids  # noqa: E402
import iapws  # noqa: E402
from fluids.friction import Colebrook  # noqa: E402
from iapws import IAPWS97  # noqa: E402

CALC, OUT = os.path.abspath(sys.argv[1]), sys.argv[2]

ATMOSPHERE_PSI = 14.6959          # the suite's gauge-to-absolute step
IF97_ATMOSPHERE_PSI = 14.696      # the IF97 model's
MPA_PER_PSI = 0.00689475729
FT3_PER_LB_PER_M3_PER_KG = 16.01846337
CP_PER_PA_S = 1000.0
SUPERHEAT_F = 10                  # the grid starts this far above saturation

PRESSURES = [0, 15, 50, 100, 150, 250, 400, 600, 900, 1200, 1500, 2000, 2500, 3000]  # psig, the tables
MAP_PRESSURES = sorted(set(PRESSURES) | set(range(0, 3001, 100)))  # psig, the map
TEMPERATURES = list(range(220, 1601, 20))  # deg F


def kelvin(t_f):
    return (t_f - 32) * 5 / 9 + 273.15


def megapascal(p_psig, atmosphere=ATMOSPHERE_PSI):
    return (p_psig + atmosphere) * MPA_PER_PSI


def saturation_f(p_psig):
    return (IAPWS97(P=megapascal(p_psig), x=1).T - 273.15) * 9 / 5 + 32


def tavlor_calc(calculation, columns, rows, model="classic"):
    """Runs the calculation over a cases file of these rows in a steam model; its CSV records."""
    with tempfile.NamedTemporaryFile("w", suffix=".csv", newline="", delete=False) as cases:
        writer = csv.writer(cases, lineterminator="\r\n")
        writer.writerow(columns)
        writer.writerows(rows)
    try:
        options = ["--steam-model", model] if calculation != "friction-factor" else []
        done = subprocess.run([CALC, calculation, "--cases", cases.name, "--csv"] + options, capture_output=True,
                              check=False)
    finally:
        os.unlink(cases.name)
    if done.returncode != 0:
        raise SystemExit(f"tavlor-calc {calculation}: status {done.returncode}: {done.stderr.decode()}")
    return list(csv.DictReader(io.StringIO(done.stdout.decode(), newline="")))


def deviation(suite, reference):
    return (suite - reference) / reference * 100


def reference_steam(p_psig, t_f, atmosphere=ATMOSPHERE_PSI):
    state = IAPWS97(P=megapascal(p_psig, atmosphere), T=kelvin(t_f))
    return state.v * FT3_PER_LB_PER_M3_PER_KG, state.mu * CP_PER_PA_S


# ---- Steam properties ----

states = [(p, t) for p in MAP_PRESSURES for t in TEMPERATURES if t >= saturation_f(p) + SUPERHEAT_F]
records = tavlor_calc("steam-properties", ["pressure", "temperature"], states)
steam = []
for (p, t), r in zip(states, records):
    v_ref, mu_ref = reference_steam(p, t)
    steam.append({"p": p, "t": t, "dv": deviation(float(r["specific_volume_ft3_per_lb"]), v_ref),
                  "dmu": deviation(float(r["viscosity_cp"]), mu_ref),
                  "v": float(r["specific_volume_ft3_per_lb"]), "v_ref": v_ref,
                  "mu": float(r["viscosity_cp"]), "mu_ref": mu_ref})

# The IF97 model over the same grid, against the standard at its own absolute pressures.
records = tavlor_calc("steam-properties", ["pressure", "temperature"], states, "if97")
for s, r in zip(steam, records):
    v_ref, mu_ref = reference_steam(s["p"], s["t"], IF97_ATMOSPHERE_PSI)
    s["dv97"] = deviation(float(r["specific_volume_ft3_per_lb"]), v_ref)
    s["dmu97"] = deviation(float(r["viscosity_cp"]), mu_ref)


def band_rows(key):
    lines = ["| Pressure (psig) | Saturation (°F) | Temperatures (°F) | Largest deviation | Mean deviation |",
             "|---:|---:|---|---:|---:|"]
    for p in PRESSURES:
        points = [s for s in steam if s["p"] == p]  # one row of the map
        worst = max(points, key=lambda s: abs(s[key]))
        mean = sum(s[key] for s in points) / len(points)
        lines.append(f"| {p} | {saturation_f(p):.0f} | {points[0]['t']} to {points[-1]['t']} | "
                     f"{worst[key]:+.2f} % at {worst['t']} °F | {mean:+.2f} % |")
    return lines


def model_rows():
    """Each table pressure's largest deviations in both models: classic in per cent, IF97 in
    parts per million."""
    lines = ["| Pressure (psig) | Specific volume, classic | IF97 | Viscosity, classic | IF97 |",
             "|---:|---:|---:|---:|---:|"]
    for p in PRESSURES:
        points = [s for s in steam if s["p"] == p]
        largest = {key: max(abs(s[key]) for s in points) for key in ("dv", "dv97", "dmu", "dmu97")}
        lines.append(f"| {p} | {largest['dv']:.2f} % | {largest['dv97'] * 1e4:.3f} ppm | {largest['dmu']:.2f} % | "
                     f"{largest['dmu97'] * 1e4:.3f} ppm |")
    return lines


def worst_within(key, condition):
    chosen = [abs(s[key]) for s in steam if condition(s)]
    return max(chosen)


# ---- Friction factor ----

REYNOLDS = [round(10 ** (3.4 + k * 0.1)) for k in range(57)]  # 2512 to 1e9
RELATIVE = [0.0, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 5e-2]
# Relative roughness 12 eps / d: a 12 inch diameter makes the roughness in feet the relative one.
friction_cases = [(re, rr, 12) for rr in RELATIVE for re in REYNOLDS]
records = tavlor_calc("friction-factor", ["reynolds", "roughness", "inside-diameter"], friction_cases)
friction = []
for (re, rr, _), r in zip(friction_cases, records):
    reference = Colebrook(re, rr)
    friction.append({"re": re, "rr": rr, "f": float(r["friction_factor_unbounded"]),
                     "f_bounded": float(r["friction_factor"]), "f_ref": reference,
                     "df": deviation(float(r["friction_factor_unbounded"]), reference)})

# ---- Steam table pressure drop ----

TABLE_STATES = [(15, 300), (125, 400), (150, 500), (600, 750), (1350, 975)]
table_lines = ["| Steam state | Rows | Suite Δp against the standards, largest | mean | from v | from f |",
               "|---|---:|---:|---:|---:|---:|"]
table_effect = []
for p, t in TABLE_STATES:
    rows = tavlor_calc("steam-table", ["pressure", "temperature", "max-drop"], [(p, t, 0.5)])
    v_ref, mu_ref = reference_steam(p, t)
    deviations, from_v, from_f = [], [], []
    for r in rows:
        w, d = float(r["flow_lb_per_h"]), float(r["inside_diameter_in"])
        re_ref = 6.31 * w / (d * mu_ref)
        f_ref = Colebrook(re_ref, 12 * 0.00015 / d) if re_ref > 2000 else 64 / re_ref
        dp_ref = 0.000336 * f_ref * w ** 2 / d ** 5 * v_ref
        dp = float(r["pressure_drop_psi_per_100ft"])
        deviations.append(deviation(dp, dp_ref))
        from_v.append(deviation(float(r["specific_volume_ft3_per_lb"]), v_ref))
        f_suite = dp / (0.000336 * w ** 2 / d ** 5 * float(r["specific_volume_ft3_per_lb"]))
        from_f.append(deviation(f_suite, f_ref))
    worst = max(deviations, key=abs)
    table_effect.append(abs(worst))
    table_lines.append(f"| {p} psig, {t} °F | {len(rows)} | {worst:+.2f} % | {sum(deviations) / len(deviations):+.2f} % "
                       f"| {from_v[0]:+.2f} % | {max(from_f, key=abs):+.2f} % |")

# ---- The two steam models' steam tables ----

model_lines = ["| Steam state | Rows | Rows in another size | Δp IF97 against classic, largest | mean |",
               "|---|---:|---:|---:|---:|"]
model_effect = []
for p, t in TABLE_STATES:
    classic_rows = tavlor_calc("steam-table", ["pressure", "temperature", "max-drop"], [(p, t, 0.5)])
    if97_rows = tavlor_calc("steam-table", ["pressure", "temperature", "max-drop"], [(p, t, 0.5)], "if97")
    by_flow = {r["flow_lb_per_h"]: r for r in if97_rows}
    differences, moved = [], 0
    for r in classic_rows:
        other = by_flow.get(r["flow_lb_per_h"])
        if other is None:
            continue
        if other["inside_diameter_in"] != r["inside_diameter_in"]:
            moved += 1
            continue
        differences.append(deviation(float(other["pressure_drop_psi_per_100ft"]),
                                     float(r["pressure_drop_psi_per_100ft"])))
    worst = max(differences, key=abs)
    model_effect.append(abs(worst))
    model_lines.append(f"| {p} psig, {t} °F | {len(if97_rows)} / {len(classic_rows)} | {moved} | {worst:+.2f} % | "
                       f"{sum(differences) / len(differences):+.2f} % |")

# ---- Plots ----

plt.rcParams.update({"font.size": 9, "svg.hashsalt": "tavlor"})
METADATA = {"Software": None}

fig, axes = plt.subplots(1, 2, figsize=(11, 4.8), sharey=True)
for ax, key, title in [(axes[0], "dv", "Specific volume"), (axes[1], "dmu", "Viscosity")]:
    grid = numpy.full((len(MAP_PRESSURES), len(TEMPERATURES)), numpy.nan)
    for s in steam:
        grid[MAP_PRESSURES.index(s["p"]), TEMPERATURES.index(s["t"])] = s[key]
    limit = max(abs(s[key]) for s in steam)
    cells = ax.pcolormesh(TEMPERATURES, MAP_PRESSURES, numpy.ma.masked_invalid(grid), cmap="RdBu_r",
                          vmin=-limit, vmax=limit, shading="nearest")
    sat_p = list(range(0, 3001, 50))
    ax.plot([saturation_f(p) for p in sat_p], sat_p, color="black", linewidth=1.2, label="saturation line")
    ax.set_title(f"{title}: suite against IAPWS")
    ax.set_xlabel("temperature (°F)")
    ax.legend(loc="lower right")
    fig.colorbar(cells, ax=ax, label="deviation (%)")
axes[0].set_ylabel("pressure (psig)")
fig.tight_layout()
fig.savefig(os.path.join(OUT, "accuracy-steam.png"), dpi=100, metadata=METADATA)
plt.close(fig)

fig, (top, bottom) = plt.subplots(2, 1, figsize=(8, 7), sharex=True)
for rr in RELATIVE:
    points = [f for f in friction if f["rr"] == rr]
    label = "smooth" if rr == 0 else f"ε/D = {rr:g}"
    line, = top.plot([f["re"] for f in points], [f["f"] for f in points], label=label)
    top.plot([f["re"] for f in points], [f["f_ref"] for f in points], color=line.get_color(), linestyle=":")
    bottom.plot([f["re"] for f in points], [f["df"] for f in points], color=line.get_color(), label=label)
top.set_xscale("log")
top.set_yscale("log")
top.set_ylabel("Darcy friction factor")
top.set_title("Suite's friction factor (solid) and Colebrook's (dotted)")
top.legend(fontsize=8)
bottom.axhline(0, color="black", linewidth=0.6)
for ax in (top, bottom):
    ax.axvspan(2000, 4000, color="grey", alpha=0.15, linewidth=0)
bottom.text(2100, 2, "critical\nzone", fontsize=8, color="grey", va="bottom")
bottom.set_ylabel("deviation from Colebrook (%)")
bottom.set_xlabel("Reynolds number")
bottom.axvline(1e8, color="grey", linestyle="--", linewidth=0.8)
bottom.text(1.1e8, bottom.get_ylim()[0] * 0.9, "line sizing bound 1e8", fontsize=8, color="grey")
fig.tight_layout()
fig.savefig(os.path.join(OUT, "accuracy-friction.png"), dpi=100, metadata=METADATA)
plt.close(fig)

# ---- The page ----

mu_low = worst_within("dmu", lambda s: s["p"] <= 100)
mu_high = worst_within("dmu", lambda s: s["p"] > 100)
v_200 = worst_within("dv", lambda s: s["t"] >= saturation_f(s["p"]) + 50 and s["p"] <= 1500)
v_all = worst_within("dv", lambda s: True)
v_if97 = worst_within("dv97", lambda s: True)
mu_if97 = worst_within("dmu97", lambda s: True)
f_turbulent = max(abs(f["df"]) for f in friction if 4000 <= f["re"] <= 1e8)
f_above = max(abs(f["df"]) for f in friction if f["re"] > 1e8)

page = f"""# How accurate the suite's numbers are

This page is made by `make accuracy` (tools/accuracy.py), which runs `tavlor-calc` over grids
of states and compares what the suite computes with today's standards:

- the specific volume of steam with IAPWS-IF97, and its viscosity with the IAPWS formulation
  for the viscosity of ordinary water substance (both as Debian's python3-iapws
  {iapws.__version__} implements them);
- the friction factor with Colebrook's equation (python3-fluids {fluids.__version__});
- the pressure drop per 100 ft of the steam table, which both feed.

Deviations are (suite − standard) / standard in per cent. Gauge pressures are made absolute
with 14.6959 psi, as the suite does.

## Steam specific volume and viscosity

The grid covers {len(steam)} superheated states: {MAP_PRESSURES[0]} to {MAP_PRESSURES[-1]} psig
and {TEMPERATURES[0]} to {TEMPERATURES[-1]} °F, every 100 psig and 20 °F, from {SUPERHEAT_F} °F above
saturation upward; the tables show some of its pressures.

![Deviation of the suite's steam properties from IAPWS over the superheated region, with the saturation line](accuracy-steam.png)

Specific volume (`steam_specific_volume`, used by KELSUMO and KELVIRAN):

{chr(10).join(band_rows("dv"))}

Viscosity (`steam_viscosity`):

{chr(10).join(band_rows("dmu"))}

The specific volume is within {v_200:.2f} % of IAPWS-IF97 wherever the steam is at least 50 °F
superheated up to 1500 psig, and within {v_all:.2f} % over the whole grid; it departs most at
high pressure around 1200 °F. The viscosity is much further from the standard: within
{mu_low:.0f} % up to 100 psig (lower than IAPWS at high temperatures), and up to {mu_high:.0f} %
higher above it, most just above saturation at high pressure. It enters the pressure drop only
through the Reynolds number, so its effect there is small (below).

## Friction factor

![The suite's friction factor against Colebrook's equation](accuracy-friction.png)

The suite uses Churchill's equation above a Reynolds number of 2000. From 4000 to 10⁸ it is
within {f_turbulent:.1f} % of Colebrook's at every relative roughness from smooth to 0.05. Above
10⁸ the tables use the equation unbounded ({f_above:.1f} % at most from Colebrook's up to 10⁹);
the steam line sizing holds the Reynolds number at 10⁸. Between 2000 and 4000 the flow is in the
critical zone, where no equation is reliable; KELSUMO flags it.

## Effect on a steam table's pressure drop

The steam table (KELVIRAN) at 0.5 psi per 100 ft, each row's pressure drop against the one the
same row gets from IAPWS-IF97, the IAPWS viscosity and Colebrook's friction factor, with the
standard carbon-steel roughness of 0.00015 ft. "From v" is the part of the specific volume,
"from f" the largest part of the friction factor (through the viscosity and the equation).

{chr(10).join(table_lines)}

## The IF97 steam model

`TAVLOR_STEAM=if97` (or `tavlor-calc --steam-model if97`) takes every steam state of KELSUMO
and KELVIRAN from the suite's own implementation of IAPWS-IF97 and of the IAPWS 2008
viscosity without its critical enhancement (steam/if97). Over the same grid, against
python3-iapws at the model's absolute pressures (gauge + 14.696 psi), its largest deviation is
{v_if97 * 1e4:.3f} ppm in specific volume and {mu_if97 * 1e4:.3f} ppm in viscosity, the rounding
of single precision; the classic model's beside it:

{chr(10).join(model_rows())}

The steam table at 0.5 psi per 100 ft in both models: the rows whose flow rate needs another
pipe size in the IF97 table, and for the others the pressure drop per 100 ft of the IF97
table against the classic one's (rows IF97 / classic).

{chr(10).join(model_lines)}

## Where the numbers can be trusted

For superheated steam at least 50 °F above saturation up to 1500 psig, the suite's specific
volume is within {v_200:.1f} % and its pressure drops per 100 ft within {max(table_effect):.1f} % of
today's standards for the states above; its friction factor is within {f_turbulent:.1f} % of
Colebrook's for turbulent flow. Near saturation, in the wet region (which the classic model
does not refuse) and in the critical zone its numbers should be checked by other means. The
IF97 model gives the standard's steam properties wherever the steam is superheated and
refuses steam more than 1 °F below saturation.
"""
with open(os.path.join(OUT, "accuracy.md"), "w", encoding="utf-8") as out:
    out.write(page)
