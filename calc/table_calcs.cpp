// tavlor-calc's pressure-drop tables: KELVIRAN (steam), KELDAPON (liquid) and KELFIRNE (gas),
// each row found by the program's own search and printed by its own report.
#include <string>

#include "calc/calculations.h"
#include "calc/pipe_inputs.h"
#include "calc/steam_model_input.h"
#include "console/error_box.h"
#include "console/screen.h"
#include "kit/job_header.h"
#include "kit/program.h"
#include "kit/report.h"
#include "kit/table_program.h"
#include "kit/table_report.h"
#include "programs/keldapon_input.h"
#include "programs/keldapon_report.h"
#include "programs/keldapon_run.h"
#include "programs/kelfirne_input.h"
#include "programs/kelfirne_report.h"
#include "programs/kelfirne_run.h"
#include "programs/kelviran_input.h"
#include "programs/kelviran_report.h"
#include "programs/kelviran_run.h"

namespace tavlor {
namespace {

// Computes the steam, liquid and gas pressure-drop tables from a case's options. For each fluid a
// case function reads and checks the inputs, begins the program and sets up the search; from there
// either the result function collects the rows as data or the printed function captures the report
// as text. Each of the two builds a case of its own, so neither depends on the other having run.
// PipeSpec is state shared from outside these functions: its roughness is read only after the pipe
// options have been taken, an order the case functions must keep.
std::string end_text(TableEnd end) {
    return end == TableEnd::SeriesComplete ? "series complete" : "largest size exceeded";
}

// The rows a search finds, with the size's label and inside diameter; gives why it ended.
template <class Search>
TableEnd collect_rows(Search& search, CaseResult& r, std::vector<std::string> columns) {
    // The names are taken over before the search starts, so a table without rows still has its
    // headings.
    r.columns = std::move(columns);
    return for_each_table_row(search, [&r](int, const TableRow& row) {
        const PipeSizeEntry& size = PipeSizeTable[static_cast<std::size_t>(row.size_index)];
        // Five cells in the order of the column names the callers pass; a cell added here needs a
        // name in each of the three lists.
        r.rows.push_back({row.flow, size.label, size.inside_diameter, row.loss, row.velocity});
    });
}

// The end of a table, and the note of a table that stopped short of its series.
void end_table(CaseResult& r, TableEnd end) {
    r.values.push_back(value("table_end", end_text(end)));
    // A completed series is told by the value alone; only a table cut short gets a note as well.
    if (end == TableEnd::LargestSizeExceeded)
        r.notes.push_back("the next flow rate of the series needs a pipe larger than 42 inch");
}

template <class Search>
std::string table_report(Search& search, const TableReport& report) {
    // What the lambda prints comes back as a string, so finish_report() has to be called inside it
    // for the closing to be part of the text.
    return captured_report([&] {
        print_table(search, report);
        finish_report();
    });
}

// ---- KELVIRAN ----

struct SteamTableCase {
    // Kept beside the search because the result's values and the printed report both quote the
    // inputs.
    SteamTableInput criteria;
    SteamTableSearch search;
};

// No model is passed in: both callers set up a ScopedSteamModel before the call and hold it until
// they return.
SteamTableCase steam_table_case(const CaseInputs& in) {
    const SteamTableChecks& checks = SteamTableFieldChecks;
    take_table_pipe_spec(in);
    take_job_header(in);
    // Braces evaluate their elements from left to right, so the options are checked in the order
    // written: pressure, temperature, then maximum drop.
    const SteamTableInput input{checked_input(in, "pressure", checks.pressure),
                                checked_input(in, "temperature", checks.temperature),
                                checked_input(in, "max-drop", checks.max_pressure_drop)};
    check_steam_state(input.pressure, input.temperature);
    begin_program(Kelviran);
    return {input, start_model_steam_table(input, PipeSpec.Roughness)};
}

CaseResult steam_table_result(const CaseInputs& in) {
    // Declared before the case so that it is destroyed after it; the model stays in force while
    // the search is set up and while its rows are found.
    const ScopedSteamModel model(steam_model_input(in));
    SteamTableCase s = steam_table_case(in);
    CaseResult r;
    r.values = {value("pressure_psig", s.criteria.pressure), value("temperature_f", s.criteria.temperature),
                value("max_pressure_drop_psi_per_100ft", s.criteria.max_pressure_drop),
                value("spec_name", PipeSpec.spec_name), value("roughness_ft", PipeSpec.Roughness),
                // Computed in single precision and held in a double: written as the float it is.
                value("specific_volume_ft3_per_lb", static_cast<float>(s.search.specific_volume)),
                value("viscosity_cp", s.search.viscosity)};
    const std::vector<NamedValue> state =
        steam_state_values("steam-table", s.criteria.pressure, s.criteria.temperature, r.notes);
    r.values.insert(r.values.end(), state.begin(), state.end());
    // The rows are collected while the arguments are evaluated, so r has its columns and rows
    // before end_table() appends the ending. The ending therefore comes after the values set
    // above.
    end_table(r, collect_rows(s.search, r,
                              {"flow_lb_per_h", "nominal_size_in", "inside_diameter_in", "pressure_drop_psi_per_100ft",
                               "velocity_ft_per_min"}));
    return r;
}

std::string steam_table_printed(const CaseInputs& in) {
    const ScopedSteamModel model(steam_model_input(in));
    SteamTableCase s = steam_table_case(in);
    // The report's description is built from the search before table_report() starts to print from
    // it.
    return table_report(s.search, steam_table_report(s.criteria, s.search));
}

// ---- KELDAPON ----

struct LiquidTableCase {
    // Points at the chosen entry of MaterialTable; the case does not own it.
    const Material* material;
    LiquidTableInput criteria;
    LiquidTableSearch search;
};

// The liquid as the dialog takes it: WATER or H2O, or an answer Y, has water characteristics
// and its properties from the water tables; any other liquid is given them. The answer is Y or
// N, as an option says it; not given, it is N.
LiquidTableCase liquid_table_case(const CaseInputs& in) {
    const LiquidTableChecks& checks = LiquidTableFieldChecks;
    take_job_header(in);
    const Material& material =
        MaterialTable[static_cast<std::size_t>(choice_input(in, "material", static_cast<int>(MaterialTable.size())) - 1)];
    // Needs the material, so it cannot move above the choice.
    take_liquid_pipe_spec(in, material);
    // The zeros only hold the places. Temperature and maximum velocity are read below; viscosity
    // and specific gravity come from the options or, for water, from take_water_properties().
    LiquidTableInput input{text_input(in, "liquid", LiquidNameWidth), 0, 0, 0, 0};
    if (!liquid_name_taken(input.name)) throw UsageError{"--liquid is required: the name of the liquid"};
    const bool named_water = is_water_name(input.name);
    const std::string answer = yes_no_input(in, "water-characteristics").value_or("N");
    const bool water = named_water || has_water_characteristics(answer);
    // Only an answer really given can contradict the name. WATER with N is refused, while WATER
    // with no answer passes, although the answer then reads N by default.
    if (named_water && has_input(in, "water-characteristics") && !has_water_characteristics(answer))
        throw UsageError{"--water-characteristics: " + input.name + " has water characteristics"};
    if (water) {
        // With water, these two options are refused instead of being passed over, so a typed value
        // is not silently replaced by the tables' one.
        refuse_input(in, "viscosity", "the water tables give the viscosity");
        refuse_input(in, "specific-gravity", "the water tables give the specific gravity");
        // Water has a temperature check of its own, 40 to 700 by the option's text, where other
        // liquids only have to avoid 0.
        input.temperature = checked_input(in, "temperature", checks.water_temperature);
    } else {
        input.viscosity = checked_input(in, "viscosity", checks.viscosity);
        input.specific_gravity = checked_input(in, "specific-gravity", checks.specific_gravity);
        input.temperature = checked_input(in, "temperature", checks.temperature);
    }
    input.max_velocity = checked_input(in, "max-velocity", checks.max_velocity);
    // Belongs after the temperature is read and before the return, where the search is given the
    // viscosity and specific gravity this fills in.
    if (water) take_water_properties(input);
    begin_program(Keldapon);
    return {&material, input, {input.viscosity, input.specific_gravity, input.max_velocity, PipeSpec.Roughness}};
}

CaseResult liquid_table_result(const CaseInputs& in) {
    LiquidTableCase s = liquid_table_case(in);
    const LiquidTableInput& input = s.criteria;
    CaseResult r;
    r.values = {value("material", std::string(s.material->name)), value("roughness_ft", PipeSpec.Roughness),
                value("liquid", input.name), value("viscosity_cp", input.viscosity),
                value("specific_gravity", input.specific_gravity), value("temperature_f", input.temperature),
                value("max_velocity_ft_per_s", input.max_velocity)};
    // A TableRow carries no units. Its loss and velocity are feet of head and feet per second
    // here, but psi and feet per minute in the steam and gas tables, so the column names have to
    // tell them apart.
    end_table(r, collect_rows(s.search, r,
                              {"flow_gpm", "nominal_size_in", "inside_diameter_in", "head_loss_ft_per_100ft",
                               "velocity_ft_per_s"}));
    return r;
}

std::string liquid_table_printed(const CaseInputs& in) {
    LiquidTableCase s = liquid_table_case(in);
    // Takes the material itself along with the criteria, which is why the case keeps a pointer to
    // it.
    return table_report(s.search, liquid_table_report(*s.material, s.criteria));
}

// ---- KELFIRNE ----

struct GasTableCase {
    GasTableInput criteria;
    GasTableSearch search;
};

GasTableCase gas_table_case(const CaseInputs& in) {
    const GasTableChecks& checks = GasTableFieldChecks;
    take_table_pipe_spec(in);
    take_job_header(in);
    // All five numbers come straight from the options, checked in this order; unlike the liquid's,
    // none is looked up or filled in later.
    const GasTableInput input{checked_input(in, "pressure", checks.pressure),
                              checked_input(in, "temperature", checks.temperature),
                              checked_input(in, "specific-gravity", checks.specific_gravity),
                              checked_input(in, "viscosity", checks.viscosity),
                              checked_input(in, "max-drop", checks.max_pressure_drop)};
    begin_program(Kelfirne);
    // The roughness is the one argument that is not part of the criteria: it is read from
    // PipeSpec, which the pipe options have set by now.
    return {input, start_gas_table(input.pressure, input.temperature, input.specific_gravity, input.viscosity,
                                   input.max_pressure_drop, PipeSpec.Roughness)};
}

CaseResult gas_table_result(const CaseInputs& in) {
    GasTableCase s = gas_table_case(in);
    const GasTableInput& input = s.criteria;
    CaseResult r;
    // The specification's name is given as well as the roughness, as for steam; the liquid table
    // gives its material instead.
    r.values = {value("pressure_psig", input.pressure), value("temperature_f", input.temperature),
                value("specific_gravity", input.specific_gravity), value("viscosity_cp", input.viscosity),
                value("max_pressure_drop_psi_per_100ft", input.max_pressure_drop),
                value("spec_name", PipeSpec.spec_name),
                value("roughness_ft", PipeSpec.Roughness)};
    end_table(r, collect_rows(s.search, r,
                              {"flow_scf_per_h", "nominal_size_in", "inside_diameter_in", "pressure_drop_psi_per_100ft",
                               "velocity_ft_per_min"}));
    return r;
}

std::string gas_table_printed(const CaseInputs& in) {
    GasTableCase s = gas_table_case(in);
    return table_report(s.search, gas_table_report(s.criteria));
}

// Works on its own copy of the options and appends the groups in order, so the pipe and job lists
// can be used again for the next calculation.
std::vector<CalcOption> with(std::vector<CalcOption> options, const std::vector<std::vector<CalcOption>>& groups) {
    for (const auto& group : groups) options.insert(options.end(), group.begin(), group.end());
    return options;
}

}  // namespace

std::vector<Calculation> table_calculations() {
    // The pipe list goes to steam and gas only. The liquid table spells out its id option itself,
    // its pipe being chosen by material.
    const std::vector<CalcOption> pipe = table_pipe_options(), job = job_options();
    const CalcOption max_drop{"max-drop", "PSI100FT", "maximum allowable pressure drop per 100 equivalent feet, not 0"};
    // An entry gives the name, the title, the options, then the result function and the printing
    // function. The case functions look options up by these same names, as "max-drop", so a name
    // has to be changed in both places.
    return {
        {"steam-table", "KELVIRAN: the steam pressure-drop table",
         with({{"pressure", "PSIG", "initial steam pressure, 0 or above"},
               {"temperature", "F", "steam temperature, any value but 0"},
               max_drop,
               {SteamModelOption, "classic|if97", SteamModelHelp}},
              {pipe, job}),
         steam_table_result, steam_table_printed},
        {"liquid-table", "KELDAPON: the liquid pressure-drop table",
         with({{"material", "N", "piping material 1 to 8: 1 carbon steel, 2 stainless steel, 3 galvanized, 4 "
                                 "brass-plastic-lead or transite, 5 to 8 cast iron (no lining, bituminous lining, "
                                 "asphalt dipped, cement lined)"},
               {"liquid", "NAME", "the liquid's name, at most 24 characters; WATER and H2O are water"},
               {"water-characteristics", "Y|N", "whether the liquid has water characteristics (N)"},
               {"viscosity", "CP", "viscosity at process temperature, not 0 (a liquid without water characteristics)"},
               {"specific-gravity", "SG", "specific gravity at process temperature, not 0 (the same)"},
               {"temperature", "F", "temperature, not 0; 40 to 700 with water characteristics"},
               {"max-velocity", "FPS", "maximum allowable velocity, not 0"},
               {"id", "SIZE=INCHES", "the inside diameter of a nominal size, as 6=6.065; may be repeated", true}},
              {job}),
         liquid_table_result, liquid_table_printed},
        {"gas-table", "KELFIRNE: the gas pressure-drop table",
         with({{"pressure", "PSIG", "initial gas pressure, 0 or above"},
               {"temperature", "F", "gas temperature, any value but 0"},
               {"specific-gravity", "SG", "gas specific gravity, not 0"},
               {"viscosity", "CP", "gas viscosity, not 0"},
               max_drop},
              {pipe, job}),
         gas_table_result, gas_table_printed},
    };
}

}  // namespace tavlor
