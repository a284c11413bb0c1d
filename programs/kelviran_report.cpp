// The contents of KELVIRAN's report.
#include "programs/kelviran_report.h"

#include <string>
#include <utility>
#include <vector>

#include "engineering/pipe_tables.h"
#include "engineering/steam_model.h"
#include "kit/job_header.h"
#include "kit/report.h"
#include "kit/table_report.h"
#include "rules/format.h"

namespace tavlor {

TableReport steam_table_report(const SteamTableInput& input, const SteamTableSearch& steam) {
    std::vector<ReportLine> criteria = {
        {{4, "CLIENT - " + JobHeader.client.substr(0, 26)},
         {46, "CONTRACT NO. - " + JobHeader.contract_number.substr(0, 18)}},
        {{4, "PIPE = " + PipeSpec.spec_name}, {46, "ABS ROUGHNESS = " + PipeSpec.roughness_text}},
        {{4, "PRESS =" + format_picture("####.##", input.pressure) + " PSIG" + "  TEMP =" +
                 format_picture("####.##", input.temperature) + " DEG F" +
                 "  MAX ALL PRESS DROP/100' =" + format_free(input.max_pressure_drop) + "PSI"}},
        {{4, "CALCULATED VALUES    SPEC VOL =" + format_picture("##.####", steam.specific_volume) +
                 " CF/LB"},
         {49, "   VISC =" + format_picture("##.####", steam.viscosity) + " CPS"}},
    };
    if (steam_model() == SteamModel::If97)
        criteria.push_back({{4, "STEAM PROPERTIES FROM " + std::string(If97Title)}});
    return TableReport{
        Kelviran,
        45,
        pressure_drop_header(Kelviran, std::move(criteria), "LBS/HR"),
        {8, "#######"},
        {53, "#####.##"},
        {71, "#####"},
    };
}

}  // namespace tavlor
