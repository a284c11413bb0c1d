// The module's one way into tavlor-calc: its calculations run from their option texts, the
// single values of the property functions taken and refused as tavlor-calc takes them, and
// its refusals and faults raised with its words. Nothing else of the module knows calc/.
#pragma once
#include <string>
#include <string_view>

#include <pybind11/pybind11.h>

#include "engineering/steam_model.h"
#include "kit/dialog.h"
#include "rules/units.h"

namespace tavlor {

// The model a model argument names; ValueError with tavlor-calc's words for another text.
SteamModel steam_model_argument(const std::string& text);
// The units a units argument names (us or si); ValueError with tavlor-calc's words for another.
UnitSystem units_argument(const std::string& text);

// A number argument of a property function taken as tavlor-calc takes the option: the number
// its typed_number text reads as, refused (ValueError, naming the option) when that is none;
// checked_argument also in the system's unit of `unit`, converted to `unit`, and as the
// dialog's check takes it. check_steam_argument refuses the state as the steam dialogs of the
// model refuse it.
float number_argument(std::string_view option, double value);
float checked_argument(std::string_view option, double value, const Unit& unit, const NumberCheck& check,
                       UnitSystem system);
void check_steam_argument(SteamModel model, float P, float t);

// The text tavlor-calc is given for a number: in the suite's units, the shortest digits of its
// single-precision value, or the number's own digits when it lies beyond single precision
// (which tavlor-calc refuses); in SI, the shortest digits of the double, which its conversion
// starts from.
std::string typed_number(double value, UnitSystem system = UnitSystem::Us);

// Into the module: the calculations (their table, a case's result and its report), the
// single-value property functions, and the translation of the suite's refusals and faults
// into ValueError and ArithmeticError.
void add_calculations(pybind11::module_& module);

}  // namespace tavlor
