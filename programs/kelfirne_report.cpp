// The contents of KELFIRNE's report.
#include "programs/kelfirne_report.h"

#include "engineering/pipe_tables.h"
#include "kit/job_header.h"
#include "kit/report.h"
#include "kit/table_report.h"
#include "rules/format.h"

namespace tavlor {

// Builds the TableReport of the gas table from the dialog's values, the job header and the pipe
// specification, with pressure_drop_header adding the credit, rules and column heads around the
// criteria.
TableReport gas_table_report(const GasTableInput& c) {
    // The cuts to 18 characters keep paired items apart: the spec name's 23-character lead starts
    // at column 4, so the item ends by column 44, before the roughness at 46. Shorter names pass
    // whole. With 45 rows a page, row 46 starts page 2.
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

}  // namespace tavlor
