# Types of the module tavlor. Units are US customary: psig, deg F, lb/h, US gallons per
# minute, standard cubic feet per hour, feet, inches, centipoise; with units="si" those in
# brackets: barg, deg C, kg/h, m3/h, normal m3/h, m, mm, mPa.s.
import datetime
from collections.abc import Iterable, Mapping
from typing import Any, Literal, NamedTuple, TypeAlias, overload

import numpy as np
import numpy.typing as npt

__version__: str

_Scalar: TypeAlias = float | np.floating[Any] | np.integer[Any]
_Array: TypeAlias = npt.NDArray[Any]
_Float32: TypeAlias = npt.NDArray[np.float32]
_Model: TypeAlias = Literal["classic", "if97"]
_Units: TypeAlias = Literal["us", "si"]

class SteamProperties(NamedTuple):
    specific_volume: Any  # ft3/lb [m3/kg]: np.float32, or a float32 array
    viscosity: Any  # cP [mPa.s]

class WaterProperties(NamedTuple):
    specific_gravity: Any
    viscosity: Any  # cP [mPa.s]

@overload
def steam_properties(
    pressure: _Scalar, temperature: _Scalar, model: _Model = "classic", units: _Units = "us"
) -> SteamProperties: ...  # psig [barg], deg F [deg C]
@overload
def steam_properties(
    pressure: _Array | _Scalar, temperature: _Array | _Scalar, model: _Model = "classic", units: _Units = "us"
) -> SteamProperties: ...
@overload
def friction_factor(re: _Scalar, relative_roughness: _Scalar, bounded: bool = True, units: _Units = "us") -> np.float32: ...
@overload
def friction_factor(
    re: _Array | _Scalar, relative_roughness: _Array | _Scalar, bounded: bool = True, units: _Units = "us"
) -> _Float32: ...
@overload
def water_properties(temperature: _Scalar, units: _Units = "us") -> WaterProperties: ...  # deg F [deg C]
@overload
def water_properties(temperature: _Array, units: _Units = "us") -> WaterProperties: ...

class Result:
    calculation: str
    values: dict[str, np.float32 | np.float64 | bool | str | None]
    rows: npt.NDArray[np.void]
    notes: list[str]
    options: dict[str, str]
    def __getitem__(self, name: str) -> np.float32 | np.float64 | bool | str | None: ...
    def to_pandas(self) -> Any: ...  # pandas.DataFrame
    def report(self, date: str | datetime.date | None = None) -> bytes: ...

# A number is taken in single precision (converted first with units="si"); a str as typed on
# tavlor-calc's command line, which may carry its unit ("10 barg").
_Number: TypeAlias = float | int | np.floating[Any] | np.integer[Any] | str
_Text: TypeAlias = str
_Answer: TypeAlias = bool | str
_Date: TypeAlias = str | datetime.date
# Inside diameters of nominal sizes: "6=6.065", several of them, or {"6": 6.065}.
_Sizes: TypeAlias = str | Iterable[str] | Mapping[str, float | str]

def steam_line(
    *,
    pressure: _Number | None = None,  # psig [barg]
    temperature: _Number | None = None,  # deg F [deg C]
    flow: _Number | None = None,  # lb/h [kg/h]
    length: _Number | None = None,  # ft [m]
    points: _Number | None = None,
    min_end_pressure: _Number | None = None,  # psig [barg]
    inside_diameter: _Number | None = None,  # in [mm]
    spec_file: _Text | None = None,
    roughness: _Number | None = None,  # ft [mm]
    id: _Sizes | None = None,
    steam_model: _Model = "classic",
    client: _Text | None = None,
    contract: _Text | None = None,
    description: _Text | None = None,
    date: _Date | None = None,
    units: _Units = "us",
) -> Result: ...
def steam_table(
    *,
    pressure: _Number | None = None,  # psig [barg]
    temperature: _Number | None = None,  # deg F [deg C]
    max_drop: _Number | None = None,  # psi per 100 ft [Pa/m]
    steam_model: _Model = "classic",
    spec_name: _Text | None = None,
    roughness: _Number | None = None,  # ft [mm]
    id: _Sizes | None = None,
    client: _Text | None = None,
    contract: _Text | None = None,
    description: _Text | None = None,
    date: _Date | None = None,
    units: _Units = "us",
) -> Result: ...
def liquid_table(
    *,
    material: _Number | None = None,
    liquid: _Text | None = None,
    water_characteristics: _Answer | None = None,
    viscosity: _Number | None = None,  # cP [mPa.s]
    specific_gravity: _Number | None = None,
    temperature: _Number | None = None,  # deg F [deg C]
    max_velocity: _Number | None = None,  # ft/s [m/s]
    id: _Sizes | None = None,
    client: _Text | None = None,
    contract: _Text | None = None,
    description: _Text | None = None,
    date: _Date | None = None,
    units: _Units = "us",
) -> Result: ...
def gas_table(
    *,
    pressure: _Number | None = None,  # psig [barg]
    temperature: _Number | None = None,  # deg F [deg C]
    specific_gravity: _Number | None = None,
    viscosity: _Number | None = None,  # cP [mPa.s]
    max_drop: _Number | None = None,  # psi per 100 ft [Pa/m]
    spec_name: _Text | None = None,
    roughness: _Number | None = None,  # ft [mm]
    id: _Sizes | None = None,
    client: _Text | None = None,
    contract: _Text | None = None,
    description: _Text | None = None,
    date: _Date | None = None,
    units: _Units = "us",
) -> Result: ...
def stock_sizing(
    *,
    stock: _Number | None = None,
    stock_factor: _Number | None = None,
    stock_name: _Text | None = None,
    flow: _Number | None = None,  # US gpm [m3/h]
    consistency: _Number | None = None,  # percent
    max_velocity: _Number | None = None,  # ft/s [m/s]
    min_velocity: _Number | None = None,  # ft/s [m/s]
    client: _Text | None = None,
    contract: _Text | None = None,
    description: _Text | None = None,
    date: _Date | None = None,
    units: _Units = "us",
) -> Result: ...
def stock_friction(
    *,
    stock: _Number | None = None,
    material: _Number | None = None,
    temperature: _Number | None = None,  # deg F [deg C]
    flow: _Number | None = None,  # US gpm [m3/h]
    inside_diameter: _Number | None = None,  # in [mm]
    consistency: _Number | None = None,  # percent
    length: _Number | None = None,  # ft [m]
    client: _Text | None = None,
    contract: _Text | None = None,
    description: _Text | None = None,
    date: _Date | None = None,
    units: _Units = "us",
) -> Result: ...
