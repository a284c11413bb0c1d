// tavlor-calc's KELMOSA1: the record of a case built from its options as the program's run
// builds it, the program's own scan, head losses and report. The options, their help and the
// values' columns come from the program's quantity table.
#include "calc/kelmosa1_calc.h"

#include <array>
#include <string>

#include "engineering/stock_tables.h"
#include "kit/program.h"
#include "kit/run.h"
#include "programs/kelmosa1_calculation.h"
#include "programs/kelmosa1_input.h"
#include "programs/kelmosa1_quantities.h"
#include "programs/kelmosa1_report.h"
#include "programs/kelmosa1_screens.h"

namespace tavlor {
namespace {

const StockSizingQuantityTable& Q = StockSizingQuantities;

struct StockSizingCase {
    RunRecord run;
    StockSizingRun sizing;
    std::string stock_name;
};

// The record as the program's run leaves it for its report, in its order: the job header,
// the stock, the user's own stock's factor and name for selection 10, and the technical data
// as the program takes them; then the scan and the head losses of the listed sizes. A scan
// that lists no size ends with the screen's message and status 1.
StockSizingCase stock_sizing_case(const CaseInputs& in) {
    StockSizingCase s;
    RunRecord& run = s.run;
    StockSizingRun& sizing = s.sizing;
    take_job_header(run, in);
    StockFactorTable factors = load_stock_factor_table();
    sizing.selection = choice_input(in, Q.stock.option, StockFactorCount, RefusedChoice::Blanked);
    StockFactorRow& stock = factors[static_cast<std::size_t>(sizing.selection - 1)];
    if (sizing.selection == UserStockRow) {
        if (has_input(in, Q.stock_factor.option)) stock.K = number_input(in, Q.stock_factor.option);
        stock.name = text_input(in, Q.stock_name.option, static_cast<std::size_t>(Q.stock_name.width), stock.name);
    } else {
        refuse_input(in, Q.stock_factor.option, "only stock 10, the user's own, is given its factor");
        refuse_input(in, Q.stock_name.option, "only stock 10, the user's own, is given its name");
    }
    sizing.K = stock.K;
    s.stock_name = stock.name;
    sizing.Q = checked_input(in, Q.flow);
    sizing.C = checked_input(in, Q.consistency);
    sizing.Vmax = checked_input(in, Q.max_velocity);
    sizing.Vmin = checked_input(in, Q.min_velocity);
    if (!velocity_band_valid(sizing.Vmax, sizing.Vmin))
        throw UsageError{"--" + std::string(Q.max_velocity.option) + " and --" + std::string(Q.min_velocity.option) +
                         ": " + std::string(VelocityBandText)};
    run.program = &Kelmosa1;
    begin_program(run);
    const StockScanEnd end = scan_stock_sizes(sizing);
    if (end == StockScanEnd::NoSize) throw CalcFailure{std::string(NoSizeText)};
    if (end != StockScanEnd::SizesListed) {
        const std::array<std::string, 3> lines = velocity_failure_lines(sizing, end);
        throw CalcFailure{lines[0] + " " + lines[1] + " " + lines[2]};
    }
    compute_listed_head_losses(sizing);
    return s;
}

CaseResult stock_sizing_result(const CaseInputs& in) {
    const StockSizingCase s = stock_sizing_case(in);
    const StockSizingRun& sizing = s.sizing;
    CaseResult r;
    r.values = {value(Q.stock, static_cast<float>(sizing.selection)), value(Q.stock_name, s.stock_name),
                value(Q.stock_factor, sizing.K), value(Q.flow, sizing.Q), value(Q.consistency, sizing.C),
                value(Q.max_velocity, sizing.Vmax), value(Q.min_velocity, sizing.Vmin),
                value(Q.sizes_listed, static_cast<float>(sizing.count))};
    r.columns = {Q.nominal_size, Q.inside_diameter, Q.velocity, Q.head_loss};
    for (int row = 1; row <= Sch10SizeCount; ++row) {
        if (!stock_row_listed(sizing, row)) continue;
        const auto i = static_cast<std::size_t>(row - 1);
        r.rows.push_back({sch10_row(row).nominal_size, sch10_row(row).inside_diameter, sizing.V[i], sizing.HL[i]});
    }
    return r;
}

std::string stock_sizing_printed(const CaseInputs& in) {
    const StockSizingCase s = stock_sizing_case(in);
    return captured_report([&] { print_stock_sizing_report(s.run, s.sizing, s.stock_name); });
}

}  // namespace

Calculation stock_sizing_calculation() {
    return {Kelmosa1.calculation, "KELMOSA1: stainless Schedule 10 sizes for a stock flow within a velocity band",
            options_with({option_of(Q.stock), option_of(Q.stock_factor), option_of(Q.stock_name), option_of(Q.flow),
                          option_of(Q.consistency), option_of(Q.max_velocity), option_of(Q.min_velocity)},
                         {job_options()}),
            stock_sizing_result, stock_sizing_printed};
}

}  // namespace tavlor
