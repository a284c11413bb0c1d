"""TAVLOR's pipe-flow calculations for Python.

The steam properties, the friction factor and the water properties of the suite, over NumPy
arrays of any shape, and the calculations of its six programs as tavlor-calc runs them:
steam_line, steam_table, liquid_table, gas_table, stock_sizing and stock_friction, each giving a
Result with the case's values, its rows as a NumPy structured array and its printed report.
Everything is computed by the suite's own C++ code, so the numbers are tavlor-calc's, bit for
bit.

Units are the suite's US customary ones unless asked otherwise: psig, deg F, lb/h, US gallons
per minute, standard cubic feet per hour (60 deg F, 14.696 psia), feet, inches, centipoise.
units="si" on any function takes its numbers and gives its results in SI units instead: barg,
deg C, kg/h, m3/h, normal cubic metres per hour (0 deg C, 101.325 kPa), m, mm (inside diameters
and roughness), mPa.s, m/s, Pa/m, m/100m, m3/kg, through tavlor-calc's own table of conversion
factors (tavlor-calc --units si).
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
SteamProperties.__doc__ = "Specific volume of steam (ft3/lb; m3/kg in SI) and its dynamic viscosity (cP; mPa.s)."
WaterProperties = namedtuple("WaterProperties", ["specific_gravity", "viscosity"])
WaterProperties.__doc__ = "Specific gravity of water and its dynamic viscosity (cP; mPa.s in SI)."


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

    units is "us" (the default), the units named below, or "si", those in brackets: an input
    in SI is converted to the suite's unit and then rounded once to single precision, and a
    result converted from the suite's single-precision value and rounded once again, as
    tavlor-calc --units si converts them. A value is refused by the suite's check of the value
    it converts to, with words that name both.
"""


@_with_elements
def steam_properties(pressure, temperature, model="classic", units="us"):
    """Specific volume (ft3/lb [m3/kg]) and dynamic viscosity (cP [mPa.s]) of steam at a gauge
    pressure (psig [barg]) and a temperature (deg F [deg C]), as KELSUMO and KELVIRAN compute
    them.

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
                                        _given_or_default("steam-model", model), units))


@_with_elements
def friction_factor(re, relative_roughness, bounded=True, units="us"):
    """Darcy friction factor of flow in a circular pipe from the Reynolds number and the
    relative roughness (absolute roughness over inside diameter, in the same units: 12 times
    the roughness in feet over the diameter in inches), as every program of the suite computes
    it: Churchill's equation above a Reynolds number of 2000, 64/Re at and below it.

    bounded=True takes a Reynolds number above 1e8 as 1e8, as the steam line sizing does;
    bounded=False lifts that bound, as the pressure-drop tables do. A Reynolds number of 0
    divides by zero. The suite's function takes the roughness in feet and the diameter in
    inches: this one gives it a pipe 12 in across, whose roughness in feet is its relative
    roughness (tavlor-calc friction-factor --roughness RR --inside-diameter 12). Every number
    here is dimensionless, the same in either system of units.
{elements}
    Returns the friction factor (dimensionless).
    """
    _tavlor.check_units(units)
    return _vectorised(_tavlor.friction_value, _tavlor.friction_values, (re, relative_roughness), bool(bounded))


@_with_elements
def water_properties(temperature, units="us"):
    """Specific gravity and dynamic viscosity (cP [mPa.s]) of water at a temperature (deg F
    [deg C]), from the water tables of KELDAPON, the liquid pressure-drop table, by linear
    interpolation. The tables cover 40 to 700 deg F; any other temperature is refused, as the
    liquid table refuses it for a liquid with water characteristics.
{elements}
    Returns WaterProperties(specific_gravity, viscosity).
    """
    return WaterProperties(*_vectorised(_tavlor.water_state, _tavlor.water_states, (temperature,), units))


class Result:
    """One case of a calculation, as tavlor-calc computes it.

    values: the case's values by name, each name carrying its unit as tavlor-calc's CSV
        header names it (flow_lb_per_h, or flow_kg_per_h with units="si"); numbers as numpy.float32 or numpy.float64 in the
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
as typed, which may carry its unit ("10 barg", "180 C"); None leaves the option out. units is
"us" (the default) or "si", as tavlor-calc's --units: a number without its unit is in the unit
named first above, or with "si" in the one in brackets, and the values and rows are given in
the units of the same system; the report is printed in the suite's units whatever the case is
given in. A value tavlor-calc refuses raises ValueError with its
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


def _option_text(option, value, units="us"):
    """The text of a value as tavlor-calc's option takes it: in the suite's units, a float as
    the single-precision number it is taken as; in SI, the float whole, which is converted."""
    if isinstance(value, str):
        return value
    if isinstance(value, (bool, np.bool_)):
        return "Y" if value else "N"
    if isinstance(value, (int, np.integer)):
        return str(int(value))
    if isinstance(value, (float, np.floating)):
        return _tavlor.typed_number(float(value), units)
    if isinstance(value, datetime.date):
        return f"{value.month:02d}-{value.day:02d}-{value.year:04d}"
    raise TypeError(f"{_keyword(option)}: {type(value).__name__} is no value of an option (a number or a str)")


def _repeated_text(option, value, units="us"):
    """A repeated option's texts joined by ";", as tavlor-calc joins them: from a str, from
    SIZE=INCHES texts, or from a mapping of sizes to inches."""
    if isinstance(value, str):
        return value
    if isinstance(value, Mapping):
        return ";".join(f"{size}={_option_text(option, inches, units)}" for size, inches in value.items())
    try:
        return ";".join(_option_text(option, item, units) for item in value)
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
    parameters.append(inspect.Parameter("units", inspect.Parameter.KEYWORD_ONLY, default="us"))
    signature = inspect.Signature(parameters, return_annotation=Result)
    repeated = {o for o, _, _, many, _ in options if many}

    def calculate(**arguments):
        bound = signature.bind(**arguments)
        bound.apply_defaults()
        units = bound.arguments["units"]
        # The units are an option of the run, given only when they are not the suite's own.
        texts = {} if units == "us" else {"units": _option_text("units", units)}
        for o, *_ in options:
            value = _given_or_default(o, bound.arguments[_keyword(o)])
            if value is not None:
                texts[o] = _repeated_text(o, value, units) if o in repeated else _option_text(o, value, units)
        return _case(name, texts)

    def unit_words(unit, si):
        return f"{unit} [{si}]" if si != unit else unit

    lines = [f"    {_keyword(o):<22} {unit_words(unit, si)}: {help}" for o, unit, help, _, si in options]
    lines.append(f"    {'units':<22} us|si: the units of the numbers given without one and of the result (us)")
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
