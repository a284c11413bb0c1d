// The extension _tavlor of the Python module tavlor: the property functions, the calculations
// and the suite's version. The package's Python side (tavlor/__init__.py) shapes them.
#include <pybind11/pybind11.h>

#include "kit/program.h"
#include "python/calc_bridge.h"
#include "python/properties.h"

PYBIND11_MODULE(_tavlor, module) {
    module.attr("__version__") = tavlor::SuiteVersion;
    tavlor::add_calculations(module);
    tavlor::add_property_functions(module);
}
