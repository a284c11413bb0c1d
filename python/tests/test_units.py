"""units="si" on every function: tavlor-calc --units si's numbers bit for bit, element by element
as for one value, its refusals with its words, and the report in the program's own units."""

import numpy as np
import pytest
import tavlor
from conftest import calc_arguments, same_value

# Gauge pressures in barg and temperatures in deg C, given as doubles: a refused pressure, one
# below saturation (a warning), one beyond the formulas' limits and nan among them.
PRESSURES = [0, 1.0, 8.618, 41.37, 93.1, 171.35, -0.5, float("nan")]
TEMPERATURES = [100, 173.89, 204.4, 371.1, 523.9, 871.1, float("nan")]


def cases_file(folder, columns, rows):
    path = folder / "cases.csv"
    path.write_text("\n".join([",".join(columns)] + [",".join(repr(float(v)) for v in row) for row in rows]) + "\n")
    return str(path)


@pytest.mark.parametrize("model", ["classic", "if97"])
def test_steam_properties_in_si_are_tavlor_calcs(calc, tmp_path, model):
    P, t = np.meshgrid(PRESSURES, TEMPERATURES)
    rows = [(p, T) for p, T in zip(P.flat, t.flat)]
    numbered = [k for k, (p, T) in enumerate(rows) if not (np.isnan(p) or np.isnan(T))]
    header, records = calc.csv("steam-properties",
                               ["--cases", cases_file(tmp_path, ["pressure", "temperature"], [rows[k] for k in numbered]),
                                "--steam-model", model, "--units", "si"], check=False)
    given = {numbered[int(r[0]) - 1]: dict(zip(header, r)) for r in records}
    volume, viscosity = tavlor.steam_properties(P, t, model, units="si")
    for k, (v, mu) in enumerate(zip(volume.flat, viscosity.flat)):
        if k in given:
            assert same_value(v, given[k]["specific_volume_m3_per_kg"]), (k, v, given[k])
            assert same_value(mu, given[k]["viscosity_mpa_s"]), (k, mu, given[k])
        else:
            assert np.isnan(v) and np.isnan(mu), k
    assert 0 < len(given) < P.size
    # One value is taken as an element is.
    for k in list(given)[:6]:
        one = tavlor.steam_properties(rows[k][0], rows[k][1], model, units="si")
        assert one.specific_volume.view(np.uint32) == volume.flat[k].view(np.uint32)


def test_water_properties_in_si_are_those_of_the_same_temperature():
    # Temperatures whose deg F are exact: the same water, its viscosity in mPa.s the same number
    # as in cP.
    celsius = np.array([[20.0, 37.5], [100.0, 260.0]])
    fahrenheit = np.float32(celsius * 1.8 + 32)
    si, us = tavlor.water_properties(celsius, units="si"), tavlor.water_properties(fahrenheit)
    assert si.specific_gravity.shape == (2, 2)
    assert np.array_equal(si.specific_gravity, us.specific_gravity)
    assert np.array_equal(si.viscosity, us.viscosity)
    # 4 deg C is below the tables' 40 deg F: refused as one value, nan as an element.
    with pytest.raises(ValueError, match=r'^--temperature: "4" is refused: 4 C is 39.2 F, and in F it takes 40 to 700 '
                                         r'\(the water tables\)$'):
        tavlor.water_properties(4.0, units="si")
    assert np.isnan(tavlor.water_properties([4.0, 20.0], units="si").viscosity[0])


def test_the_friction_factor_is_the_same_in_either_system():
    Re, rr = np.array([4000.0, 1e5, 1e8]), np.array([1.44e-4, 1.716e-3, 0.05])
    assert np.array_equal(tavlor.friction_factor(Re, rr, units="si"), tavlor.friction_factor(Re, rr))


def test_steam_table_in_si_is_tavlor_calcs(calc):
    options = dict(pressure=8.618, temperature=204.4, max_drop=169.6, roughness=0.045, id={"6": 154.05})
    result = tavlor.steam_table(**options, client="Acme Pulp", date="12-22-2026", units="si")
    texts = {"pressure": "8.618", "temperature": "204.4", "max-drop": "169.6", "roughness": "0.045",
             "id": "6=154.05", "client": "Acme Pulp", "date": "12-22-2026"}
    header, records = calc.csv("steam-table", [*calc_arguments(texts), "--units", "si"])
    assert list(result.rows.dtype.names) == header[len(result.values) + 1:]
    assert "flow_kg_per_h" in result.rows.dtype.names and "pressure_barg" in result.values
    for name, value in result.values.items():
        assert same_value(value, records[0][header.index(name)]), name
    for row, record in zip(result.rows, records):
        for name in result.rows.dtype.names:
            assert same_value(row[name], record[header.index(name)]), name
    report = calc.run("steam-table", [*calc_arguments(texts), "--units", "si", "--report"]).stdout
    assert result.report() == report
    assert b"PRESS = 124.99 PSIG" in report  # 8.618 barg, in the program's own units


# A case of every calculation in SI units, its numbers as a Python caller has them.
SI_CASES = {
    "sized steam line": ("steam_line", dict(pressure=8.6, temperature=204.4, flow=9000, length=300, points=10,
                                            min_end_pressure=6.9)),
    "pre-sized steam line": ("steam_line", dict(pressure=41.4, temperature=398.9, flow=36000, length=760, points=5,
                                                inside_diameter=154.05, roughness=0.05, id={"8": 200.7},
                                                steam_model="if97")),
    "steam table": ("steam_table", dict(pressure=8.618, temperature=204.4, max_drop=169.6)),
    "liquid table": ("liquid_table", dict(material=2, liquid="RESIN", viscosity=1225, specific_gravity=0.96,
                                          temperature=85, max_velocity=1.07)),
    "water": ("liquid_table", dict(material=1, liquid="water", temperature=85, max_velocity=3, id={"6": 155})),
    "gas table": ("gas_table", dict(pressure=3.45, temperature=15.6, specific_gravity=0.65, viscosity=0.011,
                                    max_drop=113, roughness=0.05)),
    "stock sizing": ("stock_sizing", dict(stock=1, flow=227, consistency=4, max_velocity=3, min_velocity=0.9)),
    "stock friction": ("stock_friction", dict(stock=1, material=1, temperature=37.8, flow=113.6,
                                              inside_diameter=152.4, consistency=3, length=30.5)),
}


@pytest.mark.parametrize("case", SI_CASES)
def test_every_calculation_in_si_is_tavlor_calcs(calc, case):
    function, options = SI_CASES[case]
    result = getattr(tavlor, function)(**options, date="12-22-2026", units="si")
    header, records = calc.csv(function.replace("_", "-"), [*calc_arguments(result.options)])
    assert "units" in result.options
    names, columns = list(result.values), list(result.rows.dtype.names)
    assert header == ["case", *names, *columns]
    assert not [n for n in header if n.endswith(("_psig", "_f", "_ft", "_gpm", "_lb_per_h", "_cp", "_ft_per_s"))]
    for name, text in zip(names, records[0][1:]):
        assert same_value(result[name], text), name
    for row, record in zip(result.rows, records):
        for column, text in zip(columns, record[1 + len(names):]):
            assert same_value(row[column], text), column
    report = calc.run(function.replace("_", "-"), [*calc_arguments(result.options), "--report"]).stdout
    assert result.report() == report


def test_a_text_may_carry_its_unit(calc):
    result = tavlor.steam_table(pressure="8.618 barg", temperature="400 F", max_drop="169.6 Pa/m")
    header, records = calc.csv("steam-table", ["--pressure", "8.618 barg", "--temperature", "400 F", "--max-drop",
                                               "169.6 Pa/m"])
    assert same_value(result["pressure_psig"], records[0][header.index("pressure_psig")])
    assert same_value(result["max_pressure_drop_psi_per_100ft"],
                      records[0][header.index("max_pressure_drop_psi_per_100ft")])


def test_refusals_in_si_have_tavlor_calcs_words(calc):
    with pytest.raises(ValueError, match=r'^--pressure: "-0.5" is refused: -0.5 barg is -7.251887 psig, and in psig it '
                                         r'takes 0 or above$'):
        tavlor.steam_properties(-0.5, 200, units="si")
    words, status = calc.refusal("gas-table", ["--pressure", "-0.5", "--temperature", "15", "--specific-gravity", ".6",
                                               "--viscosity", ".011", "--max-drop", "100", "--units", "si"])
    assert status == 2
    assert words == '--pressure: "-0.5" is refused: -0.5 barg is -7.251887 psig, and in psig it takes 0 or above'
    with pytest.raises(ValueError) as refused:
        tavlor.gas_table(pressure=-0.5, temperature=15, specific_gravity=.6, viscosity=.011, max_drop=100, units="si")
    assert str(refused.value) == words
    for call in (lambda: tavlor.steam_properties(1, 200, units="metric"),
                 lambda: tavlor.water_properties([20], units="metric"),
                 lambda: tavlor.friction_factor(1e5, 1e-4, units="metric"),
                 lambda: tavlor.steam_table(pressure=1, temperature=200, max_drop=100, units="metric")):
        with pytest.raises(ValueError, match=r'^--units: "metric" is refused; it takes us or si$'):
            call()
