// The run's inputs as a cases file of its calculation, written from the record and read back.
#include "programs/run_inputs.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "console/csv_reader.h"
#include "console/file_bytes.h"
#include "console/spool.h"
#include "engineering/pipe_tables.h"
#include "engineering/stock_tables.h"
#include "kit/dialog.h"
#include "kit/job_header.h"
#include "kit/line_spec.h"
#include "programs/keldapon_input.h"
#include "programs/keldapon_quantities.h"
#include "programs/kelfirne_quantities.h"
#include "programs/kelmosa1_quantities.h"
#include "programs/kelmosa2_quantities.h"
#include "programs/kelsumo_input.h"
#include "programs/kelsumo_quantities.h"
#include "programs/kelviran_quantities.h"
#include "rules/fields.h"
#include "rules/format.h"

namespace tavlor {
namespace {

// The columns of the record, each an option's name and its text, in the header's order.
using Columns = std::vector<std::pair<std::string, std::string>>;

// The line specification screen's changes a program's report depends on: none, the pipe
// specification's name, roughness and diameters of the steam and gas tables, or the liquid
// table's diameters.
enum class PipeColumns { None, Table, Liquid };

// A program's inputs (its identity names their calculation): the quantities whose fields an
// option takes, and how the run's record gives its columns.
struct ProgramInputs {
    const ProgramIdentity& program;
    std::vector<const Quantity*> fields;
    bool steam_model;  // the program reads the record's steam model
    PipeColumns pipe;
    void (*columns)(const RunRecord& run, Columns& columns);
};

const std::string& field_text(const RunRecord& run, const Quantity& quantity) {
    static const std::string none;
    const auto found = run.fields.find(&quantity);
    return found == run.fields.end() ? none : found->second;
}

void add_fields(const RunRecord& run, Columns& columns, std::initializer_list<const Quantity*> quantities) {
    for (const Quantity* quantity : quantities) columns.emplace_back(quantity->option, field_text(run, *quantity));
}

// A diameter as its field on the line specification screen holds it: three decimals at most,
// which read back give the same number.
std::string diameter_text(float inches) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(inches));
    std::string shown = text;
    shown.erase(shown.find_last_not_of('0') + 1);
    if (shown.back() == '.') shown.pop_back();
    return shown;
}

// The line specification screen's changes to the start of a table: the pipe specification's
// name and the roughness as the screen left them, and each inside diameter it changed
// (SIZE=INCHES joined by ";", as a repeated --id is given in a cases file).
void add_pipe(const RunRecord& run, Columns& columns, PipeColumns pipe) {
    if (pipe == PipeColumns::Table) {
        PipeSpecification start;
        start_standard_pipe_spec(start);
        columns.emplace_back("spec-name", run.pipe.spec_name != start.spec_name ? run.pipe.spec_name : "");
        columns.emplace_back("roughness",
                             run.pipe.roughness_text != start.roughness_text ? run.pipe.roughness_text : "");
    }
    std::string changed;
    for (std::size_t k = 1; k <= StandardPipeTable.size(); ++k) {
        const PipeSizeEntry& size = run.sizes[k];
        if (size.inside_diameter == StandardPipeTable[k - 1].inside_diameter) continue;
        changed += (changed.empty() ? "" : ";") + size.label + "=" + diameter_text(size.inside_diameter);
    }
    columns.emplace_back("id", changed);
}

void steam_table_columns(const RunRecord& run, Columns& columns) {
    const SteamTableQuantityTable& Q = SteamTableQuantities;
    add_fields(run, columns, {&Q.pressure, &Q.temperature, &Q.max_pressure_drop});
}

void gas_table_columns(const RunRecord& run, Columns& columns) {
    const GasTableQuantityTable& Q = GasTableQuantities;
    add_fields(run, columns, {&Q.pressure, &Q.temperature, &Q.specific_gravity, &Q.viscosity, &Q.max_pressure_drop});
}

// A liquid with water characteristics takes its viscosity and specific gravity from the water
// tables: the texts its fields still hold from another liquid are not this run's.
void liquid_table_columns(const RunRecord& run, Columns& columns) {
    const LiquidTableQuantityTable& Q = LiquidTableQuantities;
    add_fields(run, columns, {&Q.material, &Q.liquid, &Q.water_characteristics});
    const bool water = is_water_name(field_text(run, Q.liquid)) ||
                       has_water_characteristics(field_text(run, Q.water_characteristics));
    if (water) columns.emplace_back(Q.viscosity.option, ""), columns.emplace_back(Q.specific_gravity.option, "");
    else add_fields(run, columns, {&Q.viscosity, &Q.specific_gravity});
    add_fields(run, columns, {&Q.temperature, &Q.max_velocity});
}

// The capability decides the line's last field: the minimum end pressure to size for, or the
// inside diameter of a pre-sized line.
void steam_line_columns(const RunRecord& run, Columns& columns) {
    const SteamLineQuantityTable& Q = SteamLineQuantities;
    add_fields(run, columns, {&Q.initial_pressure, &Q.temperature, &Q.flow, &Q.length, &Q.segments});
    const bool sizing = capability_of(field_text(run, Q.capability)) == 1;
    columns.emplace_back(Q.min_end_pressure.option, sizing ? field_text(run, Q.min_end_pressure) : "");
    columns.emplace_back(Q.inside_diameter.option, sizing ? "" : field_text(run, Q.inside_diameter));
}

// Only the user's own stock is given a factor and a name; its factor is what its field holds
// read as a number, 0 when the field was left empty.
void stock_sizing_columns(const RunRecord& run, Columns& columns) {
    const StockSizingQuantityTable& Q = StockSizingQuantities;
    add_fields(run, columns, {&Q.stock});
    const bool own = choice_of(read_number(field_text(run, Q.stock)), StockFactorCount, RefusedChoice::Blanked) ==
                     UserStockRow;
    const std::string& factor = field_text(run, Q.stock_factor);
    columns.emplace_back(Q.stock_factor.option, !own ? "" : trimmed(factor).empty() ? "0" : factor);
    columns.emplace_back(Q.stock_name.option, own ? field_text(run, Q.stock_name) : "");
    add_fields(run, columns, {&Q.flow, &Q.consistency, &Q.max_velocity, &Q.min_velocity});
}

void stock_friction_columns(const RunRecord& run, Columns& columns) {
    const StockFrictionQuantityTable& Q = StockFrictionQuantities;
    add_fields(run, columns,
               {&Q.stock, &Q.material, &Q.temperature, &Q.flow, &Q.inside_diameter, &Q.consistency, &Q.length});
}

const std::vector<ProgramInputs>& programs_inputs() {
    static const std::vector<ProgramInputs> programs = [] {
        const SteamLineQuantityTable& L = SteamLineQuantities;
        const SteamTableQuantityTable& S = SteamTableQuantities;
        const LiquidTableQuantityTable& D = LiquidTableQuantities;
        const StockSizingQuantityTable& M1 = StockSizingQuantities;
        const StockFrictionQuantityTable& M2 = StockFrictionQuantities;
        const GasTableQuantityTable& G = GasTableQuantities;
        return std::vector<ProgramInputs>{
            {Kelsumo,
             {&L.initial_pressure, &L.temperature, &L.flow, &L.length, &L.segments, &L.min_end_pressure,
              &L.inside_diameter},
             true, PipeColumns::None, steam_line_columns},
            {Kelviran, {&S.pressure, &S.temperature, &S.max_pressure_drop}, true, PipeColumns::Table,
             steam_table_columns},
            {Keldapon,
             {&D.material, &D.liquid, &D.water_characteristics, &D.viscosity, &D.specific_gravity, &D.temperature,
              &D.max_velocity},
             false, PipeColumns::Liquid, liquid_table_columns},
            {Kelmosa1,
             {&M1.stock, &M1.stock_factor, &M1.stock_name, &M1.flow, &M1.consistency, &M1.max_velocity,
              &M1.min_velocity},
             false, PipeColumns::None, stock_sizing_columns},
            {Kelmosa2,
             {&M2.stock, &M2.material, &M2.temperature, &M2.flow, &M2.inside_diameter, &M2.consistency, &M2.length},
             false, PipeColumns::None, stock_friction_columns},
            {Kelfirne,
             {&G.pressure, &G.temperature, &G.specific_gravity, &G.viscosity, &G.max_pressure_drop}, false,
             PipeColumns::Table, gas_table_columns},
        };
    }();
    return programs;
}

const ProgramInputs* inputs_of(const ProgramIdentity& program) {
    for (const ProgramInputs& inputs : programs_inputs())
        if (&inputs.program == &program) return &inputs;
    return nullptr;
}

// A CSV cell: quoted when it holds a comma, a quote or a line end.
std::string csv_cell(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string cell = "\"";
    for (char c : text) cell += c == '"' ? std::string("\"\"") : std::string(1, c);
    return cell + "\"";
}

std::string csv_line(const Columns& columns, bool names) {
    std::string line;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        if (k > 0) line += ',';
        line += csv_cell(names ? columns[k].first : columns[k].second);
    }
    line += '\n';
    return line;
}

// ---- Reading ----

[[noreturn]] void refuse(const std::string& message) { throw InputsRefused{message}; }

// The records of an inputs text, records of blanks alone passed over as a cases file's are.
std::vector<std::vector<std::string>> csv_records(std::string_view text) {
    std::vector<std::vector<std::string>> records;
    try {
        CsvReader reader(text, "it");
        for (std::vector<std::string> record; reader.next(record);)
            if (record.size() != 1 || !trimmed(record[0]).empty()) records.push_back(std::move(record));
    } catch (const UsageError& e) {
        refuse(e.message);
    }
    return records;
}

bool printable(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 32 && c <= 126; });
}

// A text a field is to offer: printable, and no longer than the field.
std::string offered(const std::string& column, const std::string& text, std::size_t width) {
    if (!printable(text)) refuse("its " + column + " holds characters that are not printable");
    if (width > 0 && text.size() > width)
        refuse("its " + column + " is longer than its field (" + std::to_string(width) + " characters)");
    return text;
}

const ProgramInputs& program_named(std::string_view calculation) {
    for (const ProgramInputs& inputs : programs_inputs())
        if (inputs.program.calculation == calculation) return inputs;
    std::string known;
    for (const ProgramInputs& inputs : programs_inputs())
        known += (known.empty() ? "" : ", ") + std::string(inputs.program.calculation);
    refuse("its calculation \"" + std::string(calculation) + "\" is none of " + known);
}

// Whether the program's inputs record has the column, as its report's own or the job's.
bool report_column(const ProgramInputs& inputs, std::string_view name) {
    if (name == CalculationColumn || name == "client" || name == "contract" || name == "description" ||
        name == "date")
        return true;
    if (name == "steam-model") return inputs.steam_model;
    if (name == "id") return inputs.pipe != PipeColumns::None;
    if (name == "spec-name" || name == "roughness") return inputs.pipe == PipeColumns::Table;
    return false;
}

void take_column(RunRecord& run, const ProgramInputs& inputs, const std::string& name, const std::string& text) {
    if (name == "client") run.job.client = offered(name, text, JobHeaderFieldWidth);
    else if (name == "contract") run.job.contract_number = offered(name, text, JobHeaderFieldWidth);
    else if (name == "description") run.job.description = offered(name, text, JobHeaderFieldWidth);
    else if (name == "steam-model" && !trimmed(text).empty()) {
        const std::optional<SteamModel> model = steam_model_named(trimmed(text));
        if (!model) refuse("its steam-model \"" + text + "\" is neither classic nor if97");
        run.steam_model = *model;
    }
    if (report_column(inputs, name)) return;
    const auto quantity = std::find_if(inputs.fields.begin(), inputs.fields.end(),
                                       [&name](const Quantity* q) { return q->option == name; });
    if (quantity == inputs.fields.end())
        refuse("the column \"" + name + "\" is not one of " + std::string(inputs.program.name) + "'s inputs");
    if (!text.empty()) run.fields[*quantity] = offered(name, text, static_cast<std::size_t>((*quantity)->width));
}

}  // namespace

std::string_view inputs_calculation(const ProgramIdentity& program) {
    return program.calculation;
}

std::string run_inputs_text(const RunRecord& run) {
    const ProgramInputs* inputs = inputs_of(*run.program);
    if (!inputs) return "";
    Columns columns = {{std::string(CalculationColumn), std::string(inputs->program.calculation)},
                       {"client", run.job.client},
                       {"contract", run.job.contract_number},
                       {"description", run.job.description},
                       {"date", date_text(run.report_date)}};
    if (inputs->steam_model) columns.emplace_back("steam-model", steam_model_name(run.steam_model));
    if (inputs->pipe != PipeColumns::None) add_pipe(run, columns, inputs->pipe);
    inputs->columns(run, columns);
    return csv_line(columns, true) + csv_line(columns, false);
}

void run_program_keeping_inputs(RunRecord& run, const ProgramIdentity& program, ProgramEntry entry) {
    keep_report_inputs([&run] { return run_inputs_text(run); });
    const struct Forget {
        ~Forget() { keep_report_inputs({}); }
    } forget;
    run_program(run, program, entry);
}

RunRecord run_from_inputs_text(std::string_view text, SteamModel steam_model) {
    const std::vector<std::vector<std::string>> records = csv_records(text);
    if (records.empty()) refuse("it is empty");
    const std::vector<std::string>& header = records[0];
    const auto calculation = std::find_if(header.begin(), header.end(),
                                          [](const std::string& name) { return trimmed(name) == CalculationColumn; });
    if (calculation == header.end())
        refuse("its header has no column \"" + std::string(CalculationColumn) + "\" naming the calculation");
    if (records.size() != 2)
        refuse("it holds " + std::to_string(records.size() - 1) + " records below its header; an inputs file holds one");
    const std::vector<std::string>& record = records[1];
    if (record.size() != header.size())
        refuse("its record has " + std::to_string(record.size()) + " fields; its header names " +
               std::to_string(header.size()));
    const ProgramInputs& inputs =
        program_named(trimmed(record[static_cast<std::size_t>(calculation - header.begin())]));
    RunRecord run;
    run.program = &inputs.program;
    run.steam_model = steam_model;
    for (std::size_t k = 0; k < header.size(); ++k) {
        const std::string name = trimmed(header[k]);
        if (std::count_if(header.begin(), header.end(), [&](const std::string& h) { return trimmed(h) == name; }) > 1)
            refuse("its header names the column \"" + name + "\" twice");
        take_column(run, inputs, name, record[k]);
    }
    return run;
}

RunRecord run_from_inputs_file(const std::string& path, SteamModel steam_model) {
    // An inputs file is a few hundred bytes: a longer one is no inputs file, and is not read on.
    constexpr std::size_t Longest = 64 * 1024;
    std::string text;
    if (const int error = read_file_start(path, Longest + 1, text)) refuse(std::string("it cannot be read: ") + std::strerror(error));
    if (text.size() > Longest) refuse("it is longer than an inputs file (" + std::to_string(Longest) + " bytes)");
    return run_from_inputs_text(text, steam_model);
}

}  // namespace tavlor
