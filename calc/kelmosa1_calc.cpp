// tavlor-calc's KELMOSA1: the program's own scan, head losses and report.
#include "calc/kelmosa1_calc.h"

#include <string>

#include "engineering/stock_tables.h"
#include "kit/program.h"
#include "programs/kelmosa1_calculation.h"
#include "programs/kelmosa1_input.h"
#include "programs/kelmosa1_report.h"
#include "programs/kelmosa1_run.h"
#include "programs/kelmosa1_screens.h"
#include "programs/shared_run.h"
#include "rules/format.h"

namespace tavlor {
namespace {

struct StockSizingCase {
    StockSizingRun run;
    std::string stock_name;
};

// The stock, the user's own stock's factor and name for selection 10, and the technical data
// as the program takes them; then the scan and the head losses of the listed sizes. A scan
// that lists no size ends with the screen's message and status 1.
StockSizingCase stock_sizing_case(const CaseInputs& in) {
    const StockSizingChecks& checks = StockSizingFieldChecks;
    take_job_header(SharedRun, in);
    StockFactorTable factors = load_stock_factor_table();
    StockSizingCase s;
    StockSizingRun& run = s.run;
    run.selection = choice_input(in, "stock", StockFactorCount, RefusedChoice::Blanked);
    StockFactorRow& stock = factors[static_cast<std::size_t>(run.selection - 1)];
    if (run.selection == UserStockRow) {
        if (has_input(in, "stock-factor")) stock.K = number_input(in, "stock-factor");
        stock.name = text_input(in, "stock-name", UserStockNameWidth, stock.name);
    } else {
        refuse_input(in, "stock-factor", "only stock 10, the user's own, is given its factor");
        refuse_input(in, "stock-name", "only stock 10, the user's own, is given its name");
    }
    run.K = stock.K;
    s.stock_name = stock.name;
    run.Q = checked_input(in, "flow", checks.flow);
    run.C = checked_input(in, "consistency", checks.consistency);
    run.Vmax = checked_input(in, "max-velocity", checks.max_velocity);
    run.Vmin = checked_input(in, "min-velocity", checks.min_velocity);
    if (!velocity_band_valid(run.Vmax, run.Vmin))
        throw UsageError{"--max-velocity and --min-velocity: " + std::string(VelocityBandText)};
    SharedRun.program = &Kelmosa1;
    begin_program(SharedRun);
    const StockScanEnd end = scan_stock_sizes(run);
    if (end == StockScanEnd::NoSize) throw CalcFailure{std::string(NoSizeText)};
    if (end != StockScanEnd::SizesListed) {
        const std::array<std::string, 3> lines = velocity_failure_lines(run, end);
        throw CalcFailure{lines[0] + " " + lines[1] + " " + lines[2]};
    }
    compute_listed_head_losses(run);
    return s;
}

CaseResult stock_sizing_result(const CaseInputs& in) {
    const StockSizingCase s = stock_sizing_case(in);
    const StockSizingRun& run = s.run;
    CaseResult r;
    r.values = {value("stock", static_cast<float>(run.selection)), value("stock_name", s.stock_name),
                value("stock_factor", run.K), value("flow_gpm", run.Q), value("consistency_percent", run.C),
                value("max_velocity_ft_per_s", run.Vmax), value("min_velocity_ft_per_s", run.Vmin),
                value("sizes_listed", static_cast<float>(run.count))};
    r.columns = {"nominal_size_in", "inside_diameter_in", "velocity_ft_per_s", "head_loss_ft_per_100ft"};
    for (int row = 1; row <= Sch10SizeCount; ++row) {
        if (!stock_row_listed(run, row)) continue;
        const auto i = static_cast<std::size_t>(row - 1);
        r.rows.push_back({sch10_row(row).nominal_size, sch10_row(row).inside_diameter, run.V[i], run.HL[i]});
    }
    return r;
}

std::string stock_sizing_printed(const CaseInputs& in) {
    const StockSizingCase s = stock_sizing_case(in);
    return captured_report([&] { print_stock_sizing_report(s.run, s.stock_name); });
}

}  // namespace

Calculation stock_sizing_calculation() {
    const std::vector<CalcOption> sizing = {
        {"stock", "N", "stock 1 to 10 of the stock factor table; 10 is the user's own"},
        {"stock-factor", "K", "the stock factor of stock 10 (0 when not given)"},
        {"stock-name", "NAME", "the name of stock 10, at most 20 characters (User's Special Stock)"},
        {"flow", "GPM", "stock flow rate, not 0"},
        {"consistency", "PERCENT", "consistency, 2 to 6"},
        {"max-velocity", "FPS", "maximum velocity, not 0, above the minimum"},
        {"min-velocity", "FPS", "minimum velocity, not 0"},
    };
    return {"stock-sizing", "KELMOSA1: stainless Schedule 10 sizes for a stock flow within a velocity band",
            options_with(sizing, {job_options()}), stock_sizing_result, stock_sizing_printed};
}

}  // namespace tavlor
