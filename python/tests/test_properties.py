"""The property functions: tavlor-calc's numbers bit for bit, scalars and arrays of any shape,
nan and refusals element by element, and the work done with the interpreter's lock released."""

import threading
import time

import numpy as np
import pytest
import tavlor
from conftest import same_value


def single(values):
    return np.array(values, dtype=np.float32)


def cases_file(folder, columns, rows):
    path = folder / "cases.csv"
    lines = [",".join(columns)] + [",".join(str(np.float32(v)) for v in row) for row in rows]
    path.write_text("\n".join(lines) + "\n")
    return str(path)


def given_cases(calc, folder, calculation, columns, rows, arguments=()):
    """tavlor-calc's values of each case it gives, by case number from 0, by value name."""
    header, records = calc.csv(calculation, ["--cases", cases_file(folder, columns, rows), *arguments], check=False)
    return {int(r[0]) - 1: dict(zip(header, r)) for r in records}


def assert_given(result, given, name):
    """Each element is tavlor-calc's value of its case, or nan where tavlor-calc gives none."""
    for k, value in enumerate(result.flat):
        if k in given:
            assert same_value(value, given[k][name]), (k, name, value, given[k][name])
        else:
            assert np.isnan(value), (k, name, value)


PRESSURES = [0, 14.7, 125, 600.5, 1350, 2485.3, 3191.5, -1]
TEMPERATURES = [212, 345, 400, 700, 975.25, 1200, 1600, 0, -500]


@pytest.mark.parametrize("model", ["classic", "if97"])
def test_steam_properties_are_tavlor_calcs(calc, tmp_path, model):
    P, t = (single(a) for a in np.meshgrid(PRESSURES, TEMPERATURES))
    given = given_cases(calc, tmp_path, "steam-properties", ["pressure", "temperature"], zip(P.flat, t.flat),
                        ["--steam-model", model])
    volume, viscosity = tavlor.steam_properties(P, t, model)
    assert volume.shape == viscosity.shape == P.shape
    assert_given(volume, given, "specific_volume_ft3_per_lb")
    assert_given(viscosity, given, "viscosity_cp")
    # Both kinds of element are there: given states, and refused or faulted ones.
    assert 0 < len(given) < P.size


def test_friction_factor_is_tavlor_calcs(calc, tmp_path):
    Re, rr = (single(a) for a in np.meshgrid([0, 1000, 2000, 2001, 4000, 1e5, 1e8, 2e8, 5e9], [0, 1.44e-4, 1.716e-3, 0.05]))
    given = given_cases(calc, tmp_path, "friction-factor", ["reynolds", "roughness", "inside-diameter"],
                        zip(Re.flat, rr.flat, [12] * Re.size))
    assert_given(tavlor.friction_factor(Re, rr), given, "friction_factor")
    assert_given(tavlor.friction_factor(Re, rr, bounded=False), given, "friction_factor_unbounded")
    assert len(given) == Re.size - 4  # a Reynolds number of 0 divides by zero


def test_relative_roughness_is_roughness_over_diameter(calc):
    # 12 times the roughness in feet over the diameter in inches: the same friction factor as
    # the roughness and the diameter give, to the rounding of the quotient.
    for Re, e, d in [(4000, 0.00015, 12.5), (1e5, 0.00015, 12.5), (4000, 0.00015, 1.049), (1e8, 0.00015, 1.049)]:
        header, records = calc.csv("friction-factor", ["--reynolds", str(Re), "--roughness", str(e),
                                                       "--inside-diameter", str(d)])
        expected = np.float32(records[0][header.index("friction_factor")])
        rr = float(records[0][header.index("relative_roughness")])
        assert rr == pytest.approx(12 * e / d, rel=1e-7)
        assert abs(int(tavlor.friction_factor(Re, rr).view(np.int32)) - int(expected.view(np.int32))) <= 2


def test_water_properties_are_the_liquid_tables(calc, tmp_path):
    t = single([40, 41.5, 185, 212, 699.9, 700, 30, 701, 0])
    given = given_cases(calc, tmp_path, "liquid-table", ["temperature"], [[v] for v in t],
                        ["--material", "1", "--liquid", "WATER", "--max-velocity", "10"])
    gravity, viscosity = tavlor.water_properties(t)
    assert_given(gravity, given, "specific_gravity")
    assert_given(viscosity, given, "viscosity_cp")
    assert len(given) == 6


ARGUMENTS = {
    "steam_properties": (125.0, 400.0),
    "friction_factor": (4000.0, 1.44e-4),
    "water_properties": (185.0,),
}


@pytest.mark.parametrize("name", ARGUMENTS)
@pytest.mark.parametrize("shape", [(0,), (1,), (3, 4)])
def test_arrays_keep_their_shape(name, shape):
    function = getattr(tavlor, name)
    scalar = function(*ARGUMENTS[name])
    arrays = [np.full(shape, a) for a in ARGUMENTS[name]]
    if arrays[0].size:
        arrays[0].flat[0] = np.nan
    result = function(*arrays)
    for value, array in zip(np.atleast_1d(scalar), result if isinstance(result, tuple) else (result,)):
        assert type(value) is np.float32
        assert array.shape == shape and array.dtype == np.float32
        assert np.isnan(array.flat[:1]).all() and (array.flat[1:] == value).all()


def test_scalars_broadcast_with_arrays():
    t = np.linspace(400, 1200, 12).reshape(3, 4)
    volume, _ = tavlor.steam_properties(125, t)
    assert volume.shape == (3, 4)
    assert volume[1, 2] == tavlor.steam_properties(125, t[1, 2]).specific_volume
    assert tavlor.friction_factor([4000, 1e5], 1.44e-4).shape == (2,)
    assert np.isnan(tavlor.steam_properties(np.nan, 400).viscosity)


# A value tavlor-calc refuses, or its calculation cannot handle: for a scalar the exception of
# tavlor-calc's status (2 ValueError, 1 ArithmeticError) with its words; in an array nan.
REFUSALS = [
    ("steam_properties", (-1, 400), {}, "steam-properties", ["--pressure", "-1", "--temperature", "400"]),
    ("steam_properties", (125, 0), {}, "steam-properties", ["--pressure", "125", "--temperature", "0"]),
    ("steam_properties", (125, -500), {}, "steam-properties", ["--pressure", "125", "--temperature", "-500"]),
    ("steam_properties", (125, 345), {"model": "if97"}, "steam-properties",
     ["--pressure", "125", "--temperature", "345", "--steam-model", "if97"]),
    ("steam_properties", (20000, 700), {"model": "if97"}, "steam-properties",
     ["--pressure", "20000", "--temperature", "700", "--steam-model", "if97"]),
    ("friction_factor", (0, 0.001), {}, "friction-factor",
     ["--reynolds", "0", "--roughness", "0.001", "--inside-diameter", "12"]),
    ("friction_factor", (1e39, 0.001), {}, "friction-factor",
     ["--reynolds", "1e+39", "--roughness", "0.001", "--inside-diameter", "12"]),
    ("friction_factor", (4000, np.inf), {}, "friction-factor",
     ["--reynolds", "4000", "--roughness", "inf", "--inside-diameter", "12"]),
    ("water_properties", (30,), {}, "liquid-table",
     ["--material", "1", "--liquid", "WATER", "--max-velocity", "10", "--temperature", "30"]),
]


@pytest.mark.parametrize("name, arguments, options, calculation, calc_arguments", REFUSALS)
def test_refusals(calc, name, arguments, options, calculation, calc_arguments):
    function = getattr(tavlor, name)
    message, status = calc.refusal(calculation, calc_arguments)
    with pytest.raises(ValueError if status == 2 else ArithmeticError) as caught:
        function(*arguments, **options)
    assert str(caught.value) == message
    # In an array the element is nan, and its neighbour as it is alone.
    taken = ARGUMENTS[name]
    result = function(*(np.array([a, b]) for a, b in zip(arguments, taken)), **options)
    alone = function(*taken, **options)
    for array, value in zip(result if isinstance(result, tuple) else (result,), np.atleast_1d(alone)):
        assert np.isnan(array[0]) and array[1] == value


def test_a_model_that_is_none():
    with pytest.raises(ValueError, match='--steam-model: "iapws" is refused; it takes classic or if97'):
        tavlor.steam_properties(np.array([125.0]), np.array([400.0]), "iapws")


def test_the_interpreters_lock_is_released():
    # The other thread runs Python code while the arrays are worked: its processor time over
    # the call is about the worker's, where a call that kept the lock would leave it next to
    # none. Both threads share the processors alike however loaded the machine is.
    start = time.perf_counter()
    tavlor.steam_properties(np.full(100_000, 125.0), np.linspace(400, 1200, 100_000))
    count = int(100_000 * min(50.0, max(1.0, 0.3 / (time.perf_counter() - start))))
    P, t = np.full(count, 125.0), np.linspace(400, 1200, count)
    done = threading.Event()
    worked = []

    def work():
        begin = time.thread_time()
        tavlor.steam_properties(P, t)
        worked.append(time.thread_time() - begin)
        done.set()

    worker = threading.Thread(target=work)
    begin = time.thread_time()
    worker.start()
    turns = 0
    while not done.is_set():
        turns += 1
    ran = time.thread_time() - begin
    worker.join()
    assert ran > 0.3 * worked[0], (ran, worked[0], turns)


def test_steam_states_in_threads_keep_their_model():
    P, t = np.full(2000, 600.0), np.linspace(500, 1200, 2000)
    expected = {m: tavlor.steam_properties(P, t, m).specific_volume for m in ("classic", "if97")}
    table = tavlor.steam_table(pressure=125, temperature=400, max_drop=0.75).report()
    wrong = []

    def work(model):
        for _ in range(20):
            if not np.array_equal(tavlor.steam_properties(P, t, model).specific_volume, expected[model]):
                wrong.append(model)
            if tavlor.steam_table(pressure=125, temperature=400, max_drop=0.75).report() != table:
                wrong.append("table")

    threads = [threading.Thread(target=work, args=(m,)) for m in ("classic", "if97", "if97")]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    assert wrong == []
