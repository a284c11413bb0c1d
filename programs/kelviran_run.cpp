// KELVIRAN's screens and the contents of its report.
#include "programs/kelviran_run.h"

#include "rules/format.h"
#include "console/keys.h"
#include "console/screen.h"
#include "engineering/pipe_tables.h"
#include "kit/dialog.h"
#include "kit/job_header.h"
#include "kit/steam_fields.h"
#include "engineering/steam_model.h"
#include "kit/table_program.h"
#include "kit/table_report.h"

namespace tavlor {
namespace {

SteamTableCriteria ask_steam_criteria() {
    draw_dialog(18, 2, 22, 76, 21);
    const SteamTableChecks& checks = SteamTableFieldChecks;
    SteamTableCriteria c{};
    print_prompt("Enter INITIAL STEAM PRESSURE in PSIG.", 8);
    c.pressure = ask_steam_pressure(9, SteamTableFields.pressure, checks.pressure);
    print_prompt("Enter STEAM TEMPERATURE in DEGREES F.", 11);
    c.temperature = ask_steam_temperature(12, SteamTableFields.temperature, checks.temperature, c.pressure);
    print_prompt("Enter MAX ALLOWABLE PRESS DROP per 100 EQUIV FEET of PIPE", 14);
    c.max_pressure_drop = ask_checked_number(15, SteamTableFields.max_pressure_drop, checks.max_pressure_drop);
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
    if (steam_model() == SteamModel::If97) print_centred(If97Title, "", 13);
    print_centred("Check printer to insure that it is ready with printer head at top of paper", "", 14);
    set_colour(14, 0);
    locate(17, 61);
    wait_for_key(KeyEnter);
}

}  // namespace

SteamTableSearch start_model_steam_table(const SteamTableCriteria& c, float roughness) {
    return SteamTableSearch{model_specific_volume(c.pressure, c.temperature),
                            model_viscosity(c.pressure, c.temperature), c.max_pressure_drop, roughness};
}

TableReport steam_table_report(const SteamTableCriteria& c, const SteamTableSearch& steam) {
    std::vector<ReportLine> criteria = {
        {{4, "CLIENT - " + JobHeader.client.substr(0, 26)},
         {46, "CONTRACT NO. - " + JobHeader.contract_number.substr(0, 18)}},
        {{4, "PIPE = " + PipeSpec.spec_name}, {46, "ABS ROUGHNESS = " + PipeSpec.roughness_text}},
        {{4, "PRESS =" + format_picture("####.##", c.pressure) + " PSIG" + "  TEMP =" +
                 format_picture("####.##", c.temperature) + " DEG F" +
                 "  MAX ALL PRESS DROP/100' =" + format_free(c.max_pressure_drop) + "PSI"}},
        {{4, "CALCULATED VALUES    SPEC VOL =" + format_picture("##.####", steam.specific_volume) +
                 " CF/LB"},
         {49, "   VISC =" + format_picture("##.####", steam.viscosity) + " CPS"}},
    };
    if (steam_model() == SteamModel::If97)
        criteria.push_back({{4, "STEAM PROPERTIES FROM " + std::string(If97Title)}});
    return TableReport{
        "KELVIRAN",
        45,
        pressure_drop_header("KELVIRAN", std::move(criteria), "LBS/HR"),
        {8, "#######"},
        {53, "#####.##"},
        {71, "#####"},
    };
}

void run_steam_table() {
    start_pipe_table_run(Kelviran, "DESCRIBE STEAM SYSTEM");
    const SteamTableCriteria criteria = ask_steam_criteria();
    SteamTableSearch search = start_model_steam_table(criteria, PipeSpec.Roughness);
    show_steam_properties(search);
    show_table_end(print_table(search, steam_table_report(criteria, search)), SteamSeriesComplete);
}

}  // namespace tavlor
