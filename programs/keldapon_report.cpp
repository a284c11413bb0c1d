// The contents of KELDAPON's report, and its chart page.
#include "programs/keldapon_report.h"

#include <string>

#include "kit/report.h"
#include "kit/report_chart.h"
#include "programs/keldapon_quantities.h"
#include "rules/format.h"

namespace tavlor {

// Composes the whole liquid report before any row is printed: the page header from the run's job,
// program and pipe and the user's input, then the columns, the rule under the headings and the
// chart. The material must have been selected first, since the roughness is read from run.pipe,
// where the search also takes it. The maximum velocity goes to both the header and the chart, so
// the printed limit and the chart's line agree.
TableReport liquid_table_report(const RunRecord& run, const Material& material, const LiquidTableInput& input) {
    // Placed at column 2, the wide rule runs to column 79; the narrow one, placed at column 15,
    // runs to column 64 and sets off the velocity limit.
    const std::string wide(78, '+'), narrow(50, '+');
    return TableReport{
        40,
        {
            {{2, wide}},
            {{8, "The software used for these results was <" + std::string(run.program->name) + ">, Version " +
                     std::string(run.program->version)}},
            {{4, std::string(ReportCreditText)}},
            {{2, wide}},
            {{7, "CLIENT - " + run.job.client}, {48, " CONTRACT - " + run.job.contract_number}},
            {centred_item("SYSTEM DESCRIPTION - " + run.job.description)},
            {},
            {{5, std::string(20, ' ') + "TABLE BASED ON FOLLOWING CRITERIA" + std::string(20, ' ')}},
            // The material's whole name, of which the pipe specification's name holds only 17
            // characters.
            {centred_item("PIPE = " + std::string(material.name) + "      ABS ROUGHNESS = " +
                          number_text(run.pipe.Roughness))},
            {{15, "LIQUID = " + input.name}},
            {{15, "LIQUID CHARACTERISTICS AT TEMPERATURE OF" + format_free(input.temperature) + "DEG F"}},
            {{15, "SPECIFIC GRAVITY = " + format_picture("#.##", input.specific_gravity)},
             {42, "VISCOSITY = " + format_picture("####.##", input.viscosity) + " CPS"}},
            {{15, narrow}},
            {{23, "MAXIMUM VELOCITY ALLOWED = " + format_free(input.max_velocity) + "FPS"}},
            {{15, narrow}},
            {},
        },
        LiquidTableColumns,
        {{{10, std::string(69, '+')}}},
        {liquid_table_chart, input.max_velocity},
    };
}

}  // namespace tavlor
