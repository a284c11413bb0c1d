"""The six calculations against tavlor-calc: values and rows bit for bit, reports byte for
byte, refusals and faults with its words."""

import ast
import datetime
import inspect
import os
import pathlib
import shutil
import subprocess
import sys
import threading

import numpy as np
import pytest
import tavlor
from conftest import calc_arguments, same_value

JOB = {"client": "Acme Pulp", "contract": "88-1042", "description": "MAIN HEADER", "date": "12-22-2026"}

CASES = {
    "sized steam line": ("steam_line", dict(pressure=125, temperature=400, flow=20000, length=1000, points=10,
                                            min_end_pressure=100)),
    "pre-sized steam line": ("steam_line", dict(pressure=600, temperature=750, flow=80000, length=2500, points=50,
                                                inside_diameter="6.065", roughness=0.0002, id={"8": 7.9})),
    "steam line, if97": ("steam_line", dict(pressure=1350, temperature=975, flow=600000, length=500, points=5,
                                            min_end_pressure=1200, steam_model="if97")),
    "steam table": ("steam_table", dict(pressure=125, temperature=400, max_drop=0.75)),
    "steam table, specification changed": ("steam_table",
                                           dict(pressure=0, temperature=212, max_drop=".5",
                                                spec_name="MY SPEC", roughness=".0002",
                                                id=["6=6.1", "10=10.1"])),
    "steam table, if97": ("steam_table", dict(pressure=125, temperature=353, max_drop=0.75, steam_model="if97")),
    "resin": ("liquid_table", dict(material=2, liquid="RESIN", viscosity=1225, specific_gravity=0.96,
                                   temperature=185, max_velocity=3.5)),
    "water": ("liquid_table", dict(material="1.5", liquid="water", temperature=185, max_velocity=10)),
    "like water": ("liquid_table", dict(material=3, liquid="BRINE", water_characteristics=True, temperature=60.5,
                                        max_velocity=7)),
    "gas table": ("gas_table", dict(pressure=50, temperature=60, specific_gravity=0.65, viscosity=0.011,
                                    max_drop=0.5)),
    "stock sizing": ("stock_sizing", dict(stock=1, flow=1000, consistency=4, max_velocity=10, min_velocity=3)),
    "own stock": ("stock_sizing", dict(stock=10, stock_factor=1.3, stock_name="KRAFT 40", flow=2500,
                                       consistency=5.5, max_velocity=8, min_velocity=2)),
    "stock friction": ("stock_friction", dict(stock=1, material=1, temperature=100, flow=500, inside_diameter=6,
                                              consistency=3, length=100)),
    "stock friction, pvc": ("stock_friction", dict(stock=14, material=2, temperature=140, flow=1500,
                                                   inside_diameter=8.5, consistency=2.5, length=340)),
}


def run(function, options):
    return getattr(tavlor, function)(**options, **JOB)


def command_name(function):
    return function.replace("_", "-")


# Each case runs after one that changes the pipe data, so that a record left over from a
# case shows in the next.
@pytest.mark.parametrize("case", CASES)
def test_values_and_rows_are_tavlor_calcs(calc, case):
    function, options = CASES[case]
    run(*CASES["steam table, specification changed"])
    result = run(function, options)
    header, records = calc.csv(command_name(function), calc_arguments(result.options))
    names = list(result.values)
    columns = list(result.rows.dtype.names)
    assert header == ["case", *names, *columns]
    for name, text in zip(names, records[0][1:]):
        assert same_value(result[name], text), name
    if not columns:
        assert len(records) == 1
        return
    assert len(records) == len(result.rows)
    for row, record in zip(result.rows, records):
        for column, text in zip(columns, record[1 + len(names):]):
            assert same_value(row[column], text), column


@pytest.mark.parametrize("case", CASES)
def test_report_is_tavlor_calcs(calc, case):
    function, options = CASES[case]
    result = run(function, options)
    printed = calc.run(command_name(function), [*calc_arguments(result.options), "--report"]).stdout
    assert result.report() == printed
    # Another date, the report's only change.
    other = calc.run(command_name(function),
                     [*calc_arguments({**result.options, "date": "02-29-2028"}), "--report"]).stdout
    assert result.report(date=datetime.date(2028, 2, 29)) == other != printed


def test_option_texts():
    result = tavlor.steam_table(pressure=np.float32(0.1), temperature=400.0, max_drop=3, id={"6": 6.065, "8": "7.98"},
                                client="A", date=datetime.date(2026, 1, 5))
    assert result.options == {"pressure": "0.1", "temperature": "400", "max-drop": "3", "id": "6=6.065;8=7.98",
                              "client": "A", "date": "01-05-2026", "steam-model": "classic"}
    water = tavlor.liquid_table(material=1, liquid="SOAP", water_characteristics=False, viscosity=2,
                                specific_gravity=1.1, temperature=70, max_velocity=5)
    assert water.options["water-characteristics"] == "N"


def test_value_and_row_types():
    result = run(*CASES["steam table"])
    assert type(result["specific_volume_ft3_per_lb"]) is np.float32
    assert type(result["saturation_temperature_f"]) is np.float64
    assert result["spec_name"] == "CS - STD WT"
    assert result.rows.dtype["flow_lb_per_h"] == np.float32
    assert result.rows.dtype["nominal_size_in"].kind == "U"
    sized = run(*CASES["pre-sized steam line"])
    assert sized["min_end_pressure_psig"] is None and sized["sonic_velocity_flag"] in (True, False)


def test_to_pandas():
    pandas = pytest.importorskip("pandas")
    result = run(*CASES["steam table"])
    frame = result.to_pandas()
    assert isinstance(frame, pandas.DataFrame)
    assert list(frame.columns) == list(result.rows.dtype.names)
    assert len(frame) == len(result.rows) and frame["flow_lb_per_h"].dtype == np.float32
    assert frame.attrs["values"]["table_end"] == "series complete"


def test_table_without_rows():
    # A drop so small that the first flow rate needs a pipe above 42 inch.
    result = tavlor.steam_table(pressure=125, temperature=400, max_drop=1e-12)
    assert len(result.rows) == 0 and result.rows.dtype.names == ("flow_lb_per_h", "nominal_size_in",
                                                                 "inside_diameter_in", "pressure_drop_psi_per_100ft",
                                                                 "velocity_ft_per_min")
    assert result["table_end"] == "largest size exceeded"


# Refused values and the calculation's faults, with tavlor-calc's words and the exception of
# its status: 2 a ValueError, 1 an ArithmeticError.
REFUSALS = [
    ("steam_table", dict(pressure=-1, temperature=400, max_drop=0.75)),
    ("steam_table", dict(pressure=125, temperature=400)),
    ("steam_table", dict(pressure=125, temperature=345, max_drop=0.75, steam_model="if97")),
    ("steam_table", dict(pressure=125, temperature=400, max_drop=0.75, steam_model="iapws")),
    ("steam_table", dict(pressure=125, temperature=-500, max_drop=0.75)),
    ("steam_line", dict(pressure=125, temperature=400, flow=20000, length=1000, points=10, min_end_pressure=100,
                        inside_diameter=6)),
    ("steam_line", dict(pressure=125, temperature=400, flow=20000, length=1000, points=10, min_end_pressure=130)),
    ("steam_line", dict(pressure=125, temperature=400, flow=20000, length=1000, points=10, inside_diameter="06.065432")),
    ("liquid_table", dict(material=9, liquid="OIL", viscosity=3, specific_gravity=0.9, temperature=80,
                          max_velocity=5)),
    ("liquid_table", dict(material=1, liquid="WATER", viscosity=3, temperature=80, max_velocity=5)),
    ("liquid_table", dict(material=1, liquid="WATER", temperature=800, max_velocity=5)),
    ("gas_table", dict(pressure=50, temperature=60, specific_gravity=0, viscosity=0.011, max_drop=0.5,
                       id="6=6.0651")),
    ("stock_sizing", dict(stock=1, flow=10, consistency=4, max_velocity=10, min_velocity=9)),
    ("stock_sizing", dict(stock=2, stock_factor=1.2, flow=10, consistency=4, max_velocity=10, min_velocity=1)),
    ("stock_friction", dict(stock=1, material=3, temperature=100, flow=500, inside_diameter=6, consistency=3,
                            length=100)),
    ("steam_table", dict(pressure=125, temperature=400, max_drop=0.75, client="x" * 33)),
    ("steam_table", dict(pressure=125, temperature=400, max_drop=0.75, date="02-30-2026")),
]


@pytest.mark.parametrize("function, options", REFUSALS)
def test_refusals_are_tavlor_calcs(calc, function, options):
    texts = {o.replace("_", "-"): tavlor._option_text(o, v) for o, v in options.items()}
    if "steam_model" in inspect.signature(getattr(tavlor, function)).parameters:
        texts.setdefault("steam-model", "classic")
    message, status = calc.refusal(command_name(function), calc_arguments(texts))
    raised = ValueError if status == 2 else ArithmeticError
    with pytest.raises(raised) as caught:
        getattr(tavlor, function)(**options)
    assert str(caught.value) == message


def test_report_date_refused():
    result = run(*CASES["steam table"])
    with pytest.raises(ValueError, match='--date: "13-01-2026" is refused'):
        result.report(date="13-01-2026")


def test_wrong_arguments():
    with pytest.raises(TypeError, match="pressur"):
        tavlor.steam_table(pressur=125)
    with pytest.raises(TypeError, match="max_drop"):
        tavlor.steam_table(pressure=125, temperature=400, max_drop=[0.75])
    with pytest.raises(TypeError):
        tavlor.steam_table(125, 400, 0.75)


def test_warning_of_a_state_that_is_not_superheated():
    with pytest.warns(RuntimeWarning, match="is not superheated steam"):
        result = tavlor.steam_table(pressure=125, temperature=345, max_drop=0.75)
    assert any("not superheated" in note for note in result.notes)


def test_the_steam_model_setting_is_not_read(monkeypatch):
    monkeypatch.setenv("TAVLOR_STEAM", "nonsense")
    assert tavlor.steam_table(pressure=125, temperature=400, max_drop=0.75)["steam_model"] == "classic"
    assert tavlor.steam_properties(125, 400).specific_volume == tavlor.steam_properties(125, 400, "classic")[0]


def test_cases_in_threads_keep_to_themselves():
    chosen = ["steam table, specification changed", "resin", "steam line, if97", "own stock"]
    alone = {case: run(*CASES[case]).report() for case in chosen}
    mixed = {}

    def work(case):
        mixed[case] = {run(*CASES[case]).report() for _ in range(5)}

    threads = [threading.Thread(target=work, args=(case,)) for case in chosen]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    assert mixed == {case: {alone[case]} for case in chosen}


def test_stub_names_every_option():
    stub = ast.parse((pathlib.Path(tavlor.__file__).parent / "__init__.pyi").read_text())
    stubbed = {f.name: f for f in stub.body if isinstance(f, ast.FunctionDef)}
    for name, _, options, reported in tavlor._tavlor.calculations():
        if not reported:
            continue
        function = getattr(tavlor, name.replace("-", "_"))
        keywords = [o.replace("-", "_") for o, *_ in options] + ["units"]
        assert list(inspect.signature(function).parameters) == keywords
        assert [a.arg for a in stubbed[function.__name__].args.kwonlyargs] == keywords
        for option, unit, *_ in options:
            assert unit in function.__doc__
    for name in ("steam_properties", "friction_factor", "water_properties"):
        runtime = list(inspect.signature(getattr(tavlor, name)).parameters)
        overloads = [f for f in stub.body if isinstance(f, ast.FunctionDef) and f.name == name]
        assert overloads and all([a.arg for a in f.args.args] == runtime for f in overloads)


def test_installed_package_reads_the_installed_data(tmp_path):
    # The package as an install lays it out: the data files come from the prefix, never from
    # the build the module was made in; with none there the steam line has no pipe list. An
    # import writes nothing beside it: its byte code comes with it.
    package = pathlib.Path(tavlor.__file__).parent
    installed = tmp_path / os.environ["TAVLOR_PYTHON_FOLDER"] / "tavlor"
    shutil.copytree(package, installed)
    files = sorted(installed.rglob("*"))
    script = ("import tavlor; print(tavlor.__version__); "
              "print(tavlor.steam_line(pressure=125, temperature=400, flow=20000, length=1000, points=10, "
              "min_end_pressure=100).report(date='12-22-2026').hex())")
    empty = tmp_path / "elsewhere"
    empty.mkdir()

    def run_installed():
        environment = {**os.environ, "PYTHONPATH": str(installed.parent)}
        environment.pop("PYTHONDONTWRITEBYTECODE", None)
        return subprocess.run([sys.executable, "-c", script], cwd=empty, env=environment, capture_output=True,
                              text=True)

    missing = run_installed()
    assert "FileNotFoundError: the calculation cannot handle these values: SPEC1.DAT is in none of the data " \
           "folders (error 53)" in missing.stderr
    (tmp_path / "share" / "tavlor").mkdir(parents=True)
    shutil.copy(pathlib.Path(os.environ["TAVLOR_DATA"]) / "SPEC1.DAT", tmp_path / "share" / "tavlor")
    done = run_installed()
    assert done.returncode == 0, done.stderr
    version, report = done.stdout.split()
    expected = tavlor.steam_line(pressure=125, temperature=400, flow=20000, length=1000, points=10,
                                 min_end_pressure=100).report(date="12-22-2026")
    assert version == tavlor.__version__ == "3.00" and bytes.fromhex(report) == expected
    assert sorted(installed.rglob("*")) == files
