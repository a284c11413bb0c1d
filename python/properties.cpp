// The property functions for one value, taken, checked and refused as tavlor-calc takes, checks
// and refuses it, and element by element, each element as one value.
#include "python/properties.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include <pybind11/numpy.h>

#include "engineering/friction.h"
#include "engineering/steam_model.h"
#include "engineering/steam_properties.h"
#include "engineering/water.h"
#include "programs/keldapon_input.h"
#include "programs/kelviran_quantities.h"
#include "python/calc_bridge.h"
#include "python/suite_state.h"
#include "rules/errors.h"

namespace py = pybind11;

namespace tavlor {
namespace {

using Elements = py::array_t<double, py::array::c_style | py::array::forcecast>;
using Results = py::array_t<float>;

constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();

// An element in single precision, as its single value's text reads: nothing for nan, an
// infinity or a number beyond single precision, which are no number tavlor-calc takes. An
// element in the system's unit of `unit` is converted to `unit` from its shortest digits, the
// text typed_number gives tavlor-calc, and rounded once.
std::optional<float> single(double value, const Unit& unit = units::None, UnitSystem system = UnitSystem::Us) {
    const Unit& given = unit_in(unit, system);
    const auto number = same_scale(given, unit) ? static_cast<float>(value)
                                                : static_cast<float>(converted(decimal_value(value), given, unit));
    if (!std::isfinite(number)) return std::nullopt;
    return number;
}

// A result in `unit` as the system writes it, in single precision.
float written(float value, const Unit& unit, UnitSystem system) {
    return static_cast<float>(converted(value, unit, unit_in(unit, system)));
}

// Each result of `count` elements in the system's unit of its unit.
void write_in(UnitSystem system, std::size_t count, std::initializer_list<std::pair<float*, const Unit*>> results) {
    if (system == UnitSystem::Us) return;
    for (const auto& [values, unit] : results)
        for (std::size_t k = 0; k < count; ++k) values[k] = written(values[k], *unit, system);
}

// work(k) for every element k, whose results start as nan and are nan again when its
// calculation faults, as the single value raises for both.
template <class Work>
void for_each_element(std::size_t count, std::initializer_list<float*> results, const Work& work) {
    for (std::size_t k = 0; k < count; ++k) {
        for (float* r : results) r[k] = NotANumber;
        try {
            work(k);
        } catch (const RunTimeError&) {
            for (float* r : results) r[k] = NotANumber;
        }
    }
}

void require_same_length(const Elements& a, const Elements& b) {
    if (a.size() != b.size()) throw py::value_error("the arrays differ in length");
}

// The checks of KELVIRAN's dialog, then those of the IF97 model when it is in use.
bool steam_state_taken(float P, float t, SteamModel model) {
    const SteamPropertiesQuantityTable& q = SteamPropertiesQuantities;
    if (!number_accepted(q.pressure.check, P) || !number_accepted(q.temperature.check, t)) return false;
    return model == SteamModel::Classic || (!steam_pressure_refusal(model, P) && !steam_temperature_refusal(model, P, t));
}

// The classic formulas are pure and run on any number of threads at once; IF97 states go
// through the model's last state, which is process-wide, one call at a time. Each element is
// taken and checked as steam_state takes and checks one.
py::tuple steam_states(const Elements& P, const Elements& t, const std::string& model_text,
                       const std::string& units_text) {
    require_same_length(P, t);
    const SteamModel model = steam_model_argument(model_text);
    const UnitSystem system = units_argument(units_text);
    const SteamPropertiesQuantityTable& q = SteamPropertiesQuantities;
    const auto count = static_cast<std::size_t>(P.size());
    Results volume(P.size()), viscosity(P.size());
    const double *p = P.data(), *T = t.data();
    float *v = volume.mutable_data(), *mu = viscosity.mutable_data();
    const auto work = [&](std::size_t k) {
        const std::optional<float> pressure = single(p[k], q.pressure.unit, system),
                                   temperature = single(T[k], q.temperature.unit, system);
        if (!pressure || !temperature || !steam_state_taken(*pressure, *temperature, model)) return;
        // The classic formulas are called as they are, not through the process-wide model.
        if (model == SteamModel::Classic) {
            v[k] = steam_specific_volume(*pressure, *temperature);
            mu[k] = steam_viscosity(*pressure, *temperature);
        } else {
            v[k] = model_specific_volume(model, *pressure, *temperature);
            mu[k] = model_viscosity(model, *pressure, *temperature);
        }
    };
    if (model == SteamModel::Classic) {
        const py::gil_scoped_release released;
        for_each_element(count, {v, mu}, work);
    } else {
        with_suite_state([&] { for_each_element(count, {v, mu}, work); });
    }
    {
        const py::gil_scoped_release released;
        write_in(system, count, {{v, &SteamTableQuantities.specific_volume.unit}, {mu, &SteamTableQuantities.viscosity.unit}});
    }
    return py::make_tuple(volume, viscosity);
}

// One state as tavlor-calc's steam-properties takes it: refused (ValueError) and faulted
// (ArithmeticError) with its words; nan for a nan.
py::tuple steam_state(double P, double t, const std::string& model_text, const std::string& units_text) {
    const SteamModel model = steam_model_argument(model_text);
    const UnitSystem system = units_argument(units_text);
    float v = NotANumber, mu = NotANumber;
    if (!std::isnan(P) && !std::isnan(t))
        with_suite_state([&] {
            const SteamPropertiesQuantityTable& q = SteamPropertiesQuantities;
            const float p = checked_argument(q.pressure.option, P, q.pressure.unit, q.pressure.check, system);
            const float T = checked_argument(q.temperature.option, t, q.temperature.unit, q.temperature.check, system);
            check_steam_argument(model, p, T);
            v = written(model_specific_volume(model, p, T), SteamTableQuantities.specific_volume.unit, system);
            mu = written(model_viscosity(model, p, T), SteamTableQuantities.viscosity.unit, system);
        });
    return py::make_tuple(v, mu);
}

// The friction factor takes the roughness in feet and the inside diameter in inches and uses
// only 12 times their ratio, the relative roughness: a pipe 12 in across has its relative
// roughness as its roughness in feet.
constexpr float InchesPerFoot = 12.0f;

float friction(float Re, float relative_roughness, bool bounded) {
    return bounded ? friction_factor(Re, relative_roughness, InchesPerFoot)
                   : friction_factor_unbounded(Re, relative_roughness, InchesPerFoot);
}

float friction_value(double Re, double relative_roughness, bool bounded) {
    if (std::isnan(Re) || std::isnan(relative_roughness)) return NotANumber;
    return friction(number_argument("reynolds", Re), number_argument("roughness", relative_roughness), bounded);
}

Results friction_values(const Elements& Re, const Elements& relative_roughness, bool bounded) {
    require_same_length(Re, relative_roughness);
    Results f(Re.size());
    const double *R = Re.data(), *e = relative_roughness.data();
    float* out = f.mutable_data();
    const py::gil_scoped_release released;
    for_each_element(static_cast<std::size_t>(Re.size()), {out}, [&](std::size_t k) {
        const std::optional<float> number = single(R[k]), roughness = single(e[k]);
        if (number && roughness) out[k] = friction(*number, *roughness, bounded);
    });
    return f;
}

// The water of the liquid table at t deg F, (specific gravity, viscosity in cP), the
// temperature refused as the liquid table refuses it with water characteristics.
py::tuple water_state(double t, const std::string& units_text) {
    const UnitSystem system = units_argument(units_text);
    LiquidTableInput water{};
    water.specific_gravity = water.viscosity = NotANumber;
    if (!std::isnan(t)) {
        water.temperature = checked_argument("temperature", t, units::DegreesF,
                                             LiquidTableQuantities.water_temperature.check, system);
        take_water_properties(water);
        water.viscosity = written(water.viscosity, units::Centipoise, system);
    }
    return py::make_tuple(water.specific_gravity, water.viscosity);
}

py::tuple water_states(const Elements& t, const std::string& units_text) {
    const UnitSystem system = units_argument(units_text);
    Results gravity(t.size()), viscosity(t.size());
    const double* T = t.data();
    float *sg = gravity.mutable_data(), *mu = viscosity.mutable_data();
    {
        const py::gil_scoped_release released;
        for_each_element(static_cast<std::size_t>(t.size()), {sg, mu}, [&](std::size_t k) {
            const std::optional<float> temperature = single(T[k], units::DegreesF, system);
            if (!temperature || !number_accepted(LiquidTableQuantities.water_temperature.check, *temperature)) return;
            if (const std::optional<WaterProperties> w = water_properties(*temperature)) {
                sg[k] = w->specific_gravity;
                mu[k] = w->viscosity;
            }
        });
        write_in(system, static_cast<std::size_t>(t.size()), {{mu, &units::Centipoise}});
    }
    return py::make_tuple(gravity, viscosity);
}

}  // namespace

void add_property_functions(py::module_& module) {
    module.def("steam_state", steam_state, py::arg("pressure"), py::arg("temperature"), py::arg("model"),
               py::arg("units"));
    module.def("friction_value", friction_value, py::arg("re"), py::arg("relative_roughness"), py::arg("bounded"));
    module.def("water_state", water_state, py::arg("temperature"), py::arg("units"));
    module.def("steam_states", steam_states, py::arg("pressure"), py::arg("temperature"), py::arg("model"),
               py::arg("units"));
    module.def("friction_values", friction_values, py::arg("re"), py::arg("relative_roughness"),
               py::arg("bounded"));
    module.def("water_states", water_states, py::arg("temperature"), py::arg("units"));
}

}  // namespace tavlor
