"""TAVLOR's pipe-flow calculations for Python.

The steam properties, the friction factor and the water properties of the suite, over NumPy
arrays of any shape, and the calculations of its six programs as tavlor-calc runs them:
steam_line, steam_table, liquid_table, gas_table, stock_sizing and stock_friction, each giving a
Result with the case's values, its rows as a NumPy structured array and its printed report.
Everything is computed by the suite's own C++ code, so the numbers are tavlor-calc's, bit for
bit.

Units are the suite's US customary ones: psig, deg F, lb/h, US gallons per minute, standard
cubic feet per hour, feet, inches, centipoise. SI units are to come with tavlor-calc's unit
conversion table; until then there is no units argument.
"""

import datetime
import inspect
import warnings
from collections import namedtuple
from collections.abc import Mapping

import numpy as np

from . import _tavlor

__version__ = _tavlor.__version__

__all__ = [
    "Result",
    "SteamProperties",
    "WaterProperties",
    "friction_factor",
    "steam_properties",
    "water_properties",
]

SteamProperties = namedtuple("SteamProperties", ["specific_volume", "viscosity"])
SteamProperties.__doc__ = "Specific volume of steam (ft3/lb) and its dynamic viscosity (cP)."
WaterProperties = namedtuple("WaterProperties", ["specific_gravity", "viscosity"])
WaterProperties.__doc__ = "Specific gravity of water and its dynamic viscosity (cP)."


def _with_elements(function):
    """The function with the rules of its elements in its docstring."""
    function.__doc__ = function.__doc__.format(elements=_ELEMENTS)
    return function


def _vectorised(one, many, arguments, *options):
    """one(*scalars, *options) for scalars, as float32; for arrays, broadcast together,
    many(*flat arrays, *options) in the arguments' shape."""
    arrays = [np.asarray(a, dtype=np.float64) for a in arguments]
    if all(a.ndim == 0 for a in arrays):
        results = one(*(float(a) for a in arrays), *options)
        return tuple(map(np.float32, results)) if isinstance(results, tuple) else np.float32(results)
    shape = np.broadcast_shapes(*(a.shape for a in arrays))
    flat = [np.ascontiguousarray(np.broadcast_to(a, shape)).reshape(-1) for a in arrays]
    results = many(*flat, *options)
    return tuple(r.reshape(shape) for r in results) if isinstance(results, tuple) else results.reshape(shape)


_ELEMENTS = """
    Scalars or NumPy arrays of any shape, broadcast together; a scalar gives a scalar, an
    array an array of the same shape. The inputs are taken in single precision, as the suite
    stores them (the nearest single-precision number to each), and the results are single
    precision (float32), as the suite computes them: bit for bit what tavlor-calc gives for
    the same numbers.

    A scalar that tavlor-calc refuses raises ValueError with its words, and one the
    calculation cannot handle ArithmeticError with its words. In an array such an element
    gives nan, and so does nan; the other elements are computed as ever. The work is done in
    C++ with the interpreter's lock released.

    Units are US customary; SI units are to come with tavlor-calc's unit conversion table.
"""


@_with_elements
def steam_properties(pressure, temperature, model="classic"):
    """Specific volume (ft3/lb) and dynamic viscosity (cP) of steam at a gauge pressure (psig)
    and a temperature (deg F), as KELSUMO and KELVIRAN compute them.

    model is "classic", the suite's own formulas (evaluated as written for any state, the wet
    region included), or "if97", IAPWS-IF97 with the IAPWS 2008 viscosity (a temperature
    within 1 deg F below saturation taken as dry saturated steam). The pressure is refused
    below 0 and the temperature at 0, as KELVIRAN's dialog refuses them, and with if97 a state
    more than 1 deg F below saturation or beyond the formulation as well. The TAVLOR_STEAM
    setting is not read: the model is this argument's. IF97 states are worked one call at a
    time, the classic ones on any number of threads at once.
{elements}
    Returns SteamProperties(specific_volume, viscosity).
    """
    return SteamProperties(*_vectorised(_tavlor.steam_state, _tavlor.steam_states, (pressure, temperature),
                                        _given_or_default("steam-model", model)))


@_with_elements
def friction_factor(re, relative_roughness, bounded=True):
    """Darcy friction factor of flow in a circular pipe from the Reynolds number and the
    relative roughness (absolute roughness over inside diameter, in the same units: 12 times
    the roughness in feet over the diameter in inches), as every program of the suite computes
    it: Churchill's equation above a Reynolds number of 2000, 64/Re at and below it.

    bounded=True takes a Reynolds number above 1e8 as 1e8, as the steam line sizing does;
    bounded=False lifts that bound, as the pressure-drop tables do. A Reynolds number of 0
    divides by zero. The suite's function takes the roughness in feet and the diameter in
    inches: this one gives it a pipe 12 in across, whose roughness in feet is its relative
    roughness (tavlor-calc friction-factor --roughness RR --inside-diameter 12).
{elements}
    Returns the friction factor (dimensionless).
    """
    return _vectorised(_tavlor.friction_value, _tavlor.friction_values, (re, relative_roughness), bool(bounded))


@_with_elements
def water_properties(temperature):
    """Specific gravity and dynamic viscosity (cP) of water at a temperature (deg F), from the
    water tables of KELDAPON, the liquid pressure-drop table, by linear interpolation. The
    tables cover 40 to 700 deg F; any other temperature is refused, as the liquid table
    refuses it for a liquid with water characteristics.
{elements}
    Returns WaterProperties(specific_gravity, viscosity).
    """
    return WaterProperties(*_vectorised(_tavlor.water_state, _tavlor.water_states, (temperature,)))


class Result:
    """One case of a calculation, as tavlor-calc computes it.

    values: the case's values by name, each name carrying its unit as tavlor-calc's CSV
        header names it (flow_lb_per_h); numbers as numpy.float32 or numpy.float64 in the
        precision the suite computes them in, flags as bool, texts as str, and None for one
        that does not apply to the case. result[name] is values[name].
    rows: the rows of the case's table as a NumPy structured array whose fields are the
        columns of tavlor-calc's CSV header, in the same precisions (texts as str). A table
        without rows has no row to take its columns' types from: its fields are objects.
    notes: warnings that go with the values.
    options: the option texts tavlor-calc is given for the case, by option name.
    """

    __slots__ = ("calculation", "values", "rows", "notes", "options")

    def __init__(self, calculation, values, rows, notes, options):
        self.calculation = calculation
        self.values = values
        self.rows = rows
        self.notes = notes
        self.options = options

    def __getitem__(self, name):
        return self.values[name]

    def __repr__(self):
        return f"<tavlor.Result of {self.calculation}: {len(self.values)} values, {len(self.rows)} rows>"

    def to_pandas(self):
        """The rows as a pandas DataFrame, with the values and the notes in its attrs."""
        try:
            import pandas
        except ImportError as error:
            raise ImportError("Result.to_pandas needs pandas (Debian's python3-pandas)") from error
        frame = pandas.DataFrame(self.rows)
        frame.attrs["values"] = dict(self.values)
        frame.attrs["notes"] = list(self.notes)
        return frame

    def report(self, date=None):
        """The report the program prints for the case, as bytes exactly as `tavlor-calc
        --report` writes them (code page 437 text, CR LF line ends, the printer's control
        bytes). date (MM-DD-YYYY or a datetime.date) is the date printed on it, in place of the
        one the case was given; today's when neither gives one."""
        options = dict(self.options)
        if date is not None:
            options["date"] = _option_text("date", date)
        return _tavlor.case_report(self.calculation, options)


_CASE_RULES = """
Every keyword is the option of `tavlor-calc {name}` of the same name with _ for -, and is
checked as that option is: a number (int or float, taken in single precision) or a str, taken
as typed; None leaves the option out. Units are US customary; SI units are to come with
tavlor-calc's unit conversion table. A value tavlor-calc refuses raises ValueError with its
words, a case the calculation cannot handle ArithmeticError with its words (and a data file
that is in none of the data folders FileNotFoundError). What tavlor-calc warns of on standard
error is a RuntimeWarning.

Returns a Result: the case's values, its rows as a NumPy structured array, its notes, and
its report (Result.report).
"""

# The option a Python caller need not give: the steam model is the suite's own formulas
# unless asked otherwise, whatever TAVLOR_STEAM says.
_DEFAULTS = {"steam-model": "classic"}


def _given_or_default(option, value):
    """The value; an option with a default has it for none or a blank text, which tavlor-calc
    takes as the option not given."""
    if option in _DEFAULTS and (value is None or (isinstance(value, str) and not value.strip())):
        return _DEFAULTS[option]
    return value


def _keyword(option):
    return option.replace("-", "_")


def _option_text(option, value):
    """The text of a value as tavlor-calc's option takes it."""
    if isinstance(value, str):
        return value
    if isinstance(value, (bool, np.bool_)):
        return "Y" if value else "N"
    if isinstance(value, (int, np.integer)):
        return str(int(value))
    if isinstance(value, (float, np.floating)):
        return _tavlor.typed_number(float(value))
    if isinstance(value, datetime.date):
        return f"{value.month:02d}-{value.day:02d}-{value.year:04d}"
    raise TypeError(f"{_keyword(option)}: {type(value).__name__} is no value of an option (a number or a str)")


def _repeated_text(option, value):
    """A repeated option's texts joined by ";", as tavlor-calc joins them: from a str, from
    SIZE=INCHES texts, or from a mapping of sizes to inches."""
    if isinstance(value, str):
        return value
    if isinstance(value, Mapping):
        return ";".join(f"{size}={_option_text(option, inches)}" for size, inches in value.items())
    try:
        return ";".join(_option_text(option, item) for item in value)
    except TypeError as error:
        raise TypeError(f"{_keyword(option)}: a str, several of them, or a mapping of sizes to inches") from error


def _row_types(columns, kinds, rows):
    types = []
    for k, (column, kind) in enumerate(zip(columns, kinds)):
        if kind == "U":
            kind = f"U{max(1, max(len(row[k]) for row in rows))}"
        types.append((column, kind or object))
    return types


def _case(name, options):
    values, columns, kinds, rows, notes, said = _tavlor.case_result(name, options)
    for line in said.splitlines():
        warnings.warn(line.split(": warning: ", 1)[-1], RuntimeWarning, stacklevel=3)
    numbers = {"f4": np.float32, "f8": np.float64}
    values = {n: numbers[kind](v) if kind in numbers else v for n, kind, v in values}
    if rows:
        table = np.array(rows, dtype=_row_types(columns, kinds, rows))
    else:
        table = np.zeros(0, dtype=[(column, object) for column in columns])
    return Result(name, values, table, list(notes), options)


def _calculation_function(name, summary, options):
    parameters = [
        inspect.Parameter(_keyword(o), inspect.Parameter.KEYWORD_ONLY, default=_DEFAULTS.get(o)) for o, *_ in options
    ]
    signature = inspect.Signature(parameters, return_annotation=Result)
    repeated = {o for o, _, _, many in options if many}

    def calculate(**arguments):
        bound = signature.bind(**arguments)
        bound.apply_defaults()
        texts = {}
        for o, *_ in options:
            value = _given_or_default(o, bound.arguments[_keyword(o)])
            if value is not None:
                texts[o] = _repeated_text(o, value) if o in repeated else _option_text(o, value)
        return _case(name, texts)

    lines = [f"    {_keyword(o):<22} {unit}: {help}" for o, unit, help, _ in options]
    calculate.__name__ = calculate.__qualname__ = _keyword(name)
    calculate.__module__ = __name__
    calculate.__signature__ = signature
    calculate.__doc__ = (
        f"{summary}.\n\nKeyword arguments, with the unit or form each takes:\n\n"
        + "\n".join(lines)
        + "\n"
        + _CASE_RULES.format(name=name)
    )
    return calculate


for _name, _summary, _options, _reported in _tavlor.calculations():
    if _reported:
        globals()[_keyword(_name)] = _calculation_function(_name, _summary, _options)
        __all__.append(_keyword(_name))
del _name, _summary, _options, _reported
