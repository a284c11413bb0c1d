// The module's property functions, steam states, friction factors and water properties, for
// one value and element by element over arrays, worked in C++ with the interpreter's lock
// released.
#pragma once
#include <pybind11/pybind11.h>

namespace tavlor {

// Into the module: steam_state, friction_value and water_state for one value, which raise
// tavlor-calc's refusals and faults with its words, and steam_states, friction_values and
// water_states over flat arrays of one length, which give nan for an element one value would
// raise for, and for a nan.
void add_property_functions(pybind11::module_& module);

}  // namespace tavlor
