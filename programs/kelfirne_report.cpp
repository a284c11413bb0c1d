// The contents of KELFIRNE's report, and its chart page.
#include "programs/kelfirne_report.h"

#include "engineering/pipe_tables.h"
#include "kit/report.h"
#include "kit/report_chart.h"
#include "kit/table_report.h"
#include "programs/kelfirne_quantities.h"
#include "rules/format.h"

namespace tavlor {

// Composes the gas report: the criteria lines inside the pressure-drop header, then the columns,
// the lines below the headings and the chart, whose limit is the same maximum drop the header
// prints. Here run.program is dereferenced, so it must be set before the call.
TableReport gas_table_report(const RunRecord& run, const GasTableInput& input) {
    // Cutting the specification name to 18 characters keeps the left half clear of the right: its
    // label fills columns 4 to 26, the name at most 27 to 44, and the roughness starts at 46. A
    // shorter or empty name passes through substr unchanged.
    return TableReport{
        45,
        pressure_drop_header(
            *run.program,
            {
                {{4, "CLIENT - " + run.job.client}, {46, "CONTRACT NO. " + run.job.contract_number.substr(0, 18)}},
                {},
                {{4, "TABLE FOR " + run.job.description + " BASED ON FOLLOWING CRITERIA"}},
                {{4, "SPEC USED            = " + run.pipe.spec_name.substr(0, 18)},
                 {46, "ABS ROUGHNESS = " + run.pipe.roughness_text}},
                {{4, "GAS PRESSURE         =" + format_free(input.pressure) + " PSIG"},
                 {46, "GAS TEMP      = " + format_free(input.temperature) + " DEGREES F"}},
                {{4, "GAS SPECIFIC GRAVITY =" + format_free(input.specific_gravity)},
                 {46, "GAS VISCOSITY = " + format_free(input.viscosity) + " CPS"}},
                {{4, "        MAXIMUM PRESSURE DROP PER 100 FEET ALLOWED =" + format_free(input.max_pressure_drop) +
                         " PSI"}},
                {},
            }),
        GasTableColumns,
        PressureDropBelowHeadings,
        {gas_table_chart, input.max_pressure_drop},
    };
}

}  // namespace tavlor
