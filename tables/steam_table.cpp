// KELVIRAN's screens and the contents of its report.
#include "tables/steam_table.h"

#include "console/format.h"
#include "console/keys.h"
#include "console/screen.h"
#include "pipedata/pipe_tables.h"
#include "shell/dialog.h"
#include "shell/job_header.h"
#include "tables/table_program.h"
#include "tables/table_report.h"

namespace tavlor {
namespace {

// The steam system as the user gave it.
struct SteamCriteria {
    // Gauge pressure, so 0 is a valid entry; the dialog asks again only for a negative one.
    float pressure;           // P, psig
    float temperature;        // t, °F
    float max_pressure_drop;  // psi per 100 equivalent feet
};

// Asks for the three values in turn, each prompt one row above its field. The function passed to
// ask_number tells which values to refuse, not which to take. The field texts live in
// SteamTableFields, outside this function, so a later run can offer them again.
SteamCriteria ask_steam_criteria() {
    draw_dialog(18, 2, 22, 76, 21);
    SteamCriteria c{};
    print_prompt("Enter INITIAL STEAM PRESSURE in PSIG.", 8);
    // True means ask again: -5 is refused and 0 psig is taken.
    c.pressure = ask_number(9, SteamTableFields.pressure, [](float P) { return P < 0; });
    print_prompt("Enter STEAM TEMPERATURE in DEGREES F.", 11);
    c.temperature = ask_number(12, SteamTableFields.temperature, [](float t) { return t == 0; });
    print_prompt("Enter MAX ALLOWABLE PRESS DROP per 100 EQUIV FEET of PIPE", 14);
    c.max_pressure_drop =
        ask_number(15, SteamTableFields.max_pressure_drop, [](float dp) { return dp == 0; });
    pause_seconds();
    return c;
}

// The steam state the table is computed with; printing starts on Enter.
void show_steam_properties(const SteamTableSearch& steam) {
    draw_box(29, 19, 5, 20, 79);
    set_colour(11, 1);
    print_centred(MainMenuHint, "", 16);
    print_centred("I have calculated the following steam characteristics:", "", 9);
    print_at(11, 26, format_picture("SPECIFIC VOLUME = ##.#### ", steam.specific_volume) + " CF/#");
    print_at(12, 26, format_picture("VISCOSITY       = ##.####", steam.viscosity) + " CPS");
    print_centred("Check printer to insure that it is ready with printer head at top of paper", "", 14);
    set_colour(14, 0);
    locate(17, 61);
    wait_for_key(KeyEnter);
}

// Lays out the page header and the columns of the rows. The client is cut to 26 characters because
// its label starts at column 4 and takes 9: the name then ends at column 38, clear of the contract
// number at column 46. An empty client or contract number is no problem for substr from 0.
TableReport steam_report(const SteamCriteria& c, const SteamTableSearch& steam) {
    return TableReport{
        "KELVIRAN",
        45,
        pressure_drop_header(
            "KELVIRAN",
            {
                {{4, "CLIENT - " + JobHeader.client.substr(0, 26)},
                 {46, "CONTRACT NO. - " + JobHeader.contract_number.substr(0, 18)}},
                {{4, "PIPE = " + PipeSpec.spec_name}, {46, "ABS ROUGHNESS = " + PipeSpec.roughness_text}},
                {{4, "PRESS =" + format_picture("####.##", c.pressure) + " PSIG" + "  TEMP =" +
                         format_picture("####.##", c.temperature) + " DEG F" +
                         "  MAX ALL PRESS DROP/100' =" + format_free(c.max_pressure_drop) + "PSI"}},
                {{4, "CALCULATED VALUES    SPEC VOL =" + format_picture("##.####", steam.specific_volume) +
                         " CF/LB"},
                 {49, "   VISC =" + format_picture("##.####", steam.viscosity) + " CPS"}},
            },
            "LBS/HR"),
        {8, "#######"},
        {53, "#####.##"},
        {71, "#####"},
    };
}

}  // namespace

// The pipe step comes first, as the search takes its roughness from PipeSpec and the header prints
// the name and roughness held there.
void run_steam_table() {
    start_pipe_table_run(19, "3.00", "DESCRIBE STEAM SYSTEM");
    const SteamCriteria criteria = ask_steam_criteria();
    SteamTableSearch search = start_steam_table(criteria.pressure, criteria.temperature,
                                                criteria.max_pressure_drop, PipeSpec.Roughness);
    // Waits for Enter, so that the user can ready the printer before print_table starts.
    show_steam_properties(search);
    // The report is an argument of print_table, so its header is complete, with the steam values
    // just shown, before the first row is printed.
    show_table_end(print_table(search, steam_report(criteria, search)),
                   " My data sets go no higher than 1,000,000 #/HR. Table is complete");
}

}  // namespace tavlor
