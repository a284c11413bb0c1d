// tavlor-calc's calculations, inputs and words as the module uses them.
#include "python/calc_bridge.h"

#include <dlfcn.h>

#include <charconv>
#include <cmath>
#include <filesystem>

#include <pybind11/stl.h>

#include "calc/calculation_list.h"
#include "calc/calculations.h"
#include "calc/inputs.h"
#include "calc/pipe_inputs.h"
#include "calc/steam_model_input.h"
#include "console/files.h"
#include "console/memory_printer.h"
#include "engineering/spec_file.h"
#include "kit/run.h"
#include "python/suite_state.h"
#include "rules/errors.h"

namespace py = pybind11;

namespace tavlor {
namespace {

// tavlor-calc's words for a fault of the calculation.
std::string fault_words(std::int16_t code) {
    std::string fault;
    switch (code) {
        case IllegalFunctionCall: fault = "a negative number under a fractional power, or a value beyond the formulas"; break;
        case Overflow: fault = "a value beyond the range of single precision"; break;
        case DivisionByZero: fault = "a division by zero"; break;
        case FileNotFound: fault = std::string(SpecFileName) + " is in none of the data folders"; break;
        case SubscriptOutOfRange: fault = "more entries than the table holds"; break;
        default: fault = "error " + std::to_string(code); break;
    }
    return "the calculation cannot handle these values: " + fault + " (error " + std::to_string(code) + ")";
}

// A refusal is a ValueError and a fault an ArithmeticError (a missing data file a
// FileNotFoundError), each with tavlor-calc's message.
void raise_as_python(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const UsageError& e) {
        PyErr_SetString(PyExc_ValueError, e.message.c_str());
    } catch (const RunRefused& e) {
        PyErr_SetString(PyExc_ValueError, e.message.c_str());
    } catch (const CalcFailure& e) {
        PyErr_SetString(PyExc_ArithmeticError, e.message.c_str());
    } catch (const RunTimeError& e) {
        // A data file that is missing is no fault of the values.
        PyErr_SetString(e.code == FileNotFound ? PyExc_FileNotFoundError : PyExc_ArithmeticError,
                        fault_words(e.code).c_str());
    }
}

const Calculation& calculation_named(const std::string& name) {
    for (const Calculation& calculation : calculations())
        if (calculation.name == name) return calculation;
    throw UsageError{"there is no calculation " + name};
}

// A case runs as a tavlor-calc command runs: from the suite's start state, the pipe
// specification files read afresh, its report on the memory printer, and the state put back
// after it.
class FreshRun {
public:
    FreshRun() {
        reset_process_state();
        use_memory_printer();
        start_pipe_files("");
    }
    ~FreshRun() {
        use_memory_printer();
        reset_process_state();
    }
    FreshRun(const FreshRun&) = delete;
    FreshRun& operator=(const FreshRun&) = delete;
};

struct CaseRun {
    CaseResult result;
    std::string warnings;
};

CaseRun run_case(const std::string& name, const CaseInputs& inputs) {
    const Calculation& calculation = calculation_named(name);
    const UnitSystem system = unit_system(inputs);
    return with_suite_state([&] {
        FreshRun run;
        CaseRun done{calculation.run(inputs), {}};
        // The calculations raise their faults; a value that slipped past them is one too.
        if (!all_finite(done.result)) throw RunTimeError{Overflow};
        express_in(done.result, system);
        // What tavlor-calc would warn of on standard error, a line each, for the module to tell.
        for (const CaseWarning& warning : done.result.warnings) done.warnings += warning.text + "\n";
        return done;
    });
}

py::bytes case_report(const std::string& name, const CaseInputs& inputs) {
    const Calculation& calculation = calculation_named(name);
    if (calculation.report == nullptr) throw UsageError{name + " has no report"};
    unit_system(inputs);  // refused as tavlor-calc refuses it
    const std::string bytes = with_suite_state([&] {
        FreshRun run;
        return calculation.report(inputs);
    });
    return py::bytes(bytes);
}

// How a value is kept: single or double precision, a flag, a text, or nothing.
std::string kind_of(const ResultValue& value) {
    if (std::holds_alternative<float>(value)) return "f4";
    if (std::holds_alternative<double>(value)) return "f8";
    if (std::holds_alternative<bool>(value)) return "?";
    if (std::holds_alternative<std::string>(value)) return "U";
    return "";
}

py::object python_value(const ResultValue& value) {
    if (const float* v = std::get_if<float>(&value)) return py::float_(static_cast<double>(*v));
    if (const double* v = std::get_if<double>(&value)) return py::float_(*v);
    if (const bool* v = std::get_if<bool>(&value)) return py::bool_(*v);
    if (const std::string* v = std::get_if<std::string>(&value)) return py::str(*v);
    return py::none();
}

// (values as (name, kind, value), columns, the kinds of the first row, rows as tuples, notes,
// the warnings tavlor-calc tells on standard error).
py::tuple case_result(const std::string& name, const CaseInputs& inputs) {
    const CaseRun run = run_case(name, inputs);
    const CaseResult& r = run.result;
    py::list values, rows, kinds, columns;
    for (const ResultColumn& c : r.columns) columns.append(c.name);
    for (const NamedValue& v : r.values) values.append(py::make_tuple(v.name, kind_of(v.value), python_value(v.value)));
    if (!r.rows.empty())
        for (const ResultValue& v : r.rows.front()) kinds.append(kind_of(v));
    for (const std::vector<ResultValue>& row : r.rows) {
        py::tuple fields(row.size());
        for (std::size_t k = 0; k < row.size(); ++k) fields[k] = python_value(row[k]);
        rows.append(fields);
    }
    return py::make_tuple(values, columns, kinds, rows, r.notes, run.warnings);
}

// Every calculation: its name, summary and options (name, value with its unit, what it is,
// whether it may be repeated, the value with its unit in SI), and whether it has a report.
py::list calculation_table() {
    py::list table;
    for (const Calculation& calculation : calculations()) {
        py::list options;
        for (const CalcOption& o : calculation.options) {
            const std::string_view si = o.unit != nullptr && o.value == o.unit->words
                                            ? unit_in(*o.unit, UnitSystem::Si).words
                                            : o.value;
            options.append(py::make_tuple(std::string(o.name), std::string(o.value), std::string(o.help), o.repeated,
                                          std::string(si)));
        }
        table.append(py::make_tuple(std::string(calculation.name), std::string(calculation.summary), options,
                                    calculation.report != nullptr));
    }
    return table;
}

// The data files are looked for as tavlor-calc looks for them: in the current folder, then in
// the build's data for the module of a build, or the data installed beside the package.
void find_data_beside_module() {
    Dl_info module{};
    if (dladdr(reinterpret_cast<void*>(&find_data_beside_module), &module) == 0 || module.dli_fname == nullptr) return;
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::canonical(module.dli_fname, ec);
    if (ec) return;
    DataFolders = {".", data_folder_for(path.native(), TAVLOR_BUILD_FOLDER, TAVLOR_MODULE_DATA)};
}

}  // namespace

SteamModel steam_model_argument(const std::string& text) {
    // A wrong TAVLOR_STEAM setting has the option set the model in use at once.
    return with_suite_state([&] { return steam_model_input(CaseInputs{{std::string(SteamModelOption), text}}); });
}

UnitSystem units_argument(const std::string& text) {
    return unit_system(CaseInputs{{std::string(UnitsOption), text}});
}

float number_argument(std::string_view option, double value) { return number_of(option, typed_number(value)); }

float checked_argument(std::string_view option, double value, const Unit& unit, const NumberCheck& check,
                       UnitSystem system) {
    const std::string text = typed_number(value, system);
    const CaseInputs inputs{{std::string(option), text},
                            {std::string(UnitsOption), system == UnitSystem::Si ? "si" : "us"}};
    const GivenNumber given = given_number(inputs, option, text, unit);
    check_given(option, text, given, unit, check);
    return given.value;
}

void check_steam_argument(SteamModel model, float P, float t) { check_steam_state(model, P, t); }

std::string typed_number(double value, UnitSystem system) {
    char text[64];
    const auto single = static_cast<float>(value);
    const bool as_single = system == UnitSystem::Us && (std::isfinite(single) || !std::isfinite(value));
    const auto [end, ec] = as_single ? std::to_chars(text, text + sizeof text, single)
                                     : std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::string();
}

void add_calculations(py::module_& module) {
    // The module decides the model of every steam state it works: the TAVLOR_STEAM setting,
    // which would stop the interpreter when it names no model, is never read.
    set_steam_model(SteamModel::Classic);
    use_memory_printer();
    find_data_beside_module();
    py::register_exception_translator(raise_as_python);

    module.def("calculations", calculation_table);
    module.def("case_result", case_result, py::arg("name"), py::arg("options"));
    module.def("case_report", case_report, py::arg("name"), py::arg("options"));
    module.def("check_units", [](const std::string& units) { units_argument(units); }, py::arg("units"));
    module.def(
        "typed_number",
        [](double value, const std::string& units) { return typed_number(value, units_argument(units)); },
        py::arg("value"), py::arg("units"));
}

}  // namespace tavlor
