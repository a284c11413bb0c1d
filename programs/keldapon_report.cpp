// The contents of KELDAPON's report.
#include "programs/keldapon_report.h"

#include <string>

#include "kit/program.h"
#include "kit/report.h"
#include "programs/keldapon_quantities.h"
#include "programs/shared_run.h"
#include "rules/format.h"

namespace tavlor {

TableReport liquid_table_report(const Material& material, const LiquidTableInput& input) {
    const std::string wide(78, '+'), narrow(50, '+');
    return TableReport{
        40,
        {
            {{2, wide}},
            {{8, "The software used for these results was <KELDAPON>, Version " + std::string(Keldapon.version)}},
            {{4, std::string(ReportCreditText)}},
            {{2, wide}},
            {{7, "CLIENT - " + JobHeader.client}, {48, " CONTRACT - " + JobHeader.contract_number}},
            {centred_item("SYSTEM DESCRIPTION - " + JobHeader.description)},
            {},
            {{5, std::string(20, ' ') + "TABLE BASED ON FOLLOWING CRITERIA" + std::string(20, ' ')}},
            // The material's whole name, which the pipe spec name holds only 17 characters of.
            {centred_item("PIPE = " + std::string(material.name) + "      ABS ROUGHNESS = " +
                          number_text(PipeSpec.Roughness))},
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
    };
}

}  // namespace tavlor
