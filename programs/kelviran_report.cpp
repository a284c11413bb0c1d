// The contents of KELVIRAN's report, and its chart page.
#include "programs/kelviran_report.h"

#include <string>
#include <utility>
#include <vector>

#include "engineering/pipe_tables.h"
#include "engineering/steam_model.h"
#include "kit/report.h"
#include "kit/report_chart.h"
#include "kit/table_report.h"
#include "programs/kelviran_quantities.h"
#include "rules/format.h"

namespace tavlor {

// Builds the steam table's report without printing it: run_steam_table hands the result to
// print_table. The criteria lines pair what the user entered with the specific volume and
// viscosity the search already holds, so the header shows the state the rows are computed from.
TableReport steam_table_report(const RunRecord& run, const SteamTableInput& input, const SteamTableSearch& steam) {
    // Each piece starts at its given column, and the cuts keep neighbours apart: CLIENT fills
    // columns 4 to 38 at most, short of 46, and CONTRACT NO. ends by 78.
    std::vector<ReportLine> criteria = {
        {{4, "CLIENT - " + run.job.client.substr(0, 26)},
         {46, "CONTRACT NO. - " + run.job.contract_number.substr(0, 18)}},
        {{4, "PIPE = " + run.pipe.spec_name}, {46, "ABS ROUGHNESS = " + run.pipe.roughness_text}},
        {{4, "PRESS =" + format_picture("####.##", input.pressure) + " PSIG" + "  TEMP =" +
                 format_picture("####.##", input.temperature) + " DEG F" +
                 "  MAX ALL PRESS DROP/100' =" + format_free(input.max_pressure_drop) + "PSI"}},
        {{4, "CALCULATED VALUES    SPEC VOL =" + format_picture("##.####", steam.specific_volume) +
                 " CF/LB"},
         {49, "   VISC =" + format_picture("##.####", steam.viscosity) + " CPS"}},
    };
    // Must come before the return below, which moves criteria away.
    if (run.steam_model == SteamModel::If97)
        criteria.push_back({{4, "STEAM PROPERTIES FROM " + std::string(If97Title)}});
    return TableReport{45, pressure_drop_header(*run.program, std::move(criteria)), SteamTableColumns,
                       PressureDropBelowHeadings, {steam_table_chart, input.max_pressure_drop}};
}

}  // namespace tavlor
