// KELFIRNE's screens and the contents of its report.
#include "programs/kelfirne_run.h"

#include "rules/format.h"
#include "console/screen.h"
#include "engineering/pipe_tables.h"
#include "kit/dialog.h"
#include "kit/job_header.h"
#include "kit/report.h"
#include "kit/table_program.h"
#include "kit/table_report.h"

namespace tavlor {
namespace {

GasTableCriteria ask_gas_criteria() {
    draw_dialog(18, 2, 22, 76, 21);
    GasTableFieldTexts& f = GasTableFields;
    GasTableCriteria c{};
    const GasTableChecks& checks = GasTableFieldChecks;
    print_prompt("Enter INITIAL GAS PRESSURE in PSIG.", 6);
    c.pressure = ask_checked_number(7, f.pressure, checks.pressure);
    print_prompt("Enter GAS TEMPERATURE in DEGREES F.", 9);
    c.temperature = ask_checked_number(10, f.temperature, checks.temperature);
    print_prompt("Enter GAS SPECIFIC GRAVITY ", 12);
    c.specific_gravity = ask_checked_number(13, f.specific_gravity, checks.specific_gravity);
    print_prompt("Enter VISCOSITY in CENTIPOISE", 15);
    c.viscosity = ask_checked_number(16, f.viscosity, checks.viscosity);
    print_prompt("Enter MAX ALLOWABLE PRESS DROP per 100 EQUIV FEET of PIPE", 18);
    c.max_pressure_drop = ask_checked_number(19, f.max_pressure_drop, checks.max_pressure_drop);
    pause_seconds();
    return c;
}

// Offers printing; F1 returns to the menu and Esc ends the suite from here, silently.
void show_ready_screen() {
    draw_ready_to_print();
    wait_for_key('P');
}

}  // namespace

TableReport gas_table_report(const GasTableCriteria& c) {
    return TableReport{
        "KELFIRNE",
        45,
        pressure_drop_header(
            "KELFIRNE",
            {
                {{4, "CLIENT - " + JobHeader.client}, {46, "CONTRACT NO. " + JobHeader.contract_number.substr(0, 18)}},
                {},
                {{4, "TABLE FOR " + JobHeader.description + " BASED ON FOLLOWING CRITERIA"}},
                {{4, "SPEC USED            = " + PipeSpec.spec_name.substr(0, 18)},
                 {46, "ABS ROUGHNESS = " + PipeSpec.roughness_text}},
                {{4, "GAS PRESSURE         =" + format_free(c.pressure) + " PSIG"},
                 {46, "GAS TEMP      = " + format_free(c.temperature) + " DEGREES F"}},
                {{4, "GAS SPECIFIC GRAVITY =" + format_free(c.specific_gravity)},
                 {46, "GAS VISCOSITY = " + format_free(c.viscosity) + " CPS"}},
                {{4, "        MAXIMUM PRESSURE DROP PER 100 FEET ALLOWED =" + format_free(c.max_pressure_drop) +
                         " PSI"}},
                {},
            },
            "SCFH/HR"),
        {9, "#######"},
        {55, "##.###"},
        {71, "#####"},
    };
}

void run_gas_table() {
    start_pipe_table_run(Kelfirne, "DESCRIBE GAS SYSTEM");
    const GasTableCriteria c = ask_gas_criteria();
    GasTableSearch search = start_gas_table(c.pressure, c.temperature, c.specific_gravity, c.viscosity,
                                            c.max_pressure_drop, PipeSpec.Roughness);
    show_ready_screen();
    show_table_end(print_table(search, gas_table_report(c)), GasSeriesComplete);
}

}  // namespace tavlor
