// The module's property functions over arrays: steam states, friction factors and water
// properties for every element, worked in C++ with the interpreter's lock released.
#pragma once
#include <pybind11/pybind11.h>

namespace tavlor {

// Into the module: steam_states, friction_factors and water_states, each over flat arrays of
// one length, an element the single-value function refuses or cannot work given as nan.
void add_property_arrays(pybind11::module_& module);

}  // namespace tavlor
