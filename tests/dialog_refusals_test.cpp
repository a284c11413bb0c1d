// The values the programs' dialogs refuse, one table for all six: each case runs its program as
// the menu does up to the field, types the refused text and checks that the same field is
// edited again at once (showing the text typed, or emptied) without a message, then types a
// value the field takes and checks that this value, not the refused one, is the field's entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "console/screen.h"
#include "data_fixture.h"
#include "engineering/steam_model.h"
#include "kit/error_trap.h"
#include "kit/messages.h"
#include "kit/program.h"
#include "kit/run.h"
#include "programs/keldapon_quantities.h"
#include "programs/keldapon_run.h"
#include "programs/kelfirne_quantities.h"
#include "programs/kelfirne_run.h"
#include "programs/kelmosa1_quantities.h"
#include "programs/kelmosa1_run.h"
#include "programs/kelmosa2_quantities.h"
#include "programs/kelmosa2_run.h"
#include "programs/kelsumo_quantities.h"
#include "programs/kelsumo_run.h"
#include "programs/kelviran_quantities.h"
#include "programs/kelviran_run.h"
#include "scenario.h"
#include "tests/support/headless.h"
#include "tests/support/suite_fixture.h"

using namespace tavlor;
using namespace scenario;

namespace {

// One field of a dialog: where it is edited, the text it takes in every case and its quantity,
// under which the run's record keeps its entry.
struct Field {
    const char* name;
    int row, column, width;
    const char* accepted;
    const Quantity* quantity;
};

// A dialog as the menu reaches it: the program and its trap, the keys before its first field,
// and its fields in the order they are asked.
struct Dialog {
    const char* program;
    ProgramEntry run;
    const ProgramIdentity* identity;
    std::vector<std::string> lead_in;
    std::vector<Field> fields;
    Colour editing;       // the colour of the field's first cell while it is edited
    int inner_left = 0;   // the box's inner columns, where a message below a field would stand
    int inner_width = 0;  // (0: a selection, with the frame below it)
    int frame_row = 25;   // the first frame row below the fields, where no message can stand
    SteamModel model = SteamModel::Classic;
};

std::vector<std::string> job_header_keys() {
    return script({typed("Acme Pulp"), {Enter}, typed("88-1042"), {Enter}, typed("LINE 4"), {Enter}});
}

// The number fields of KELSUMO's line dialog before its last one, which the capability sets.
std::vector<Field> steam_line_fields(const Field& last, const char* pressure = "1350") {
    const SteamLineQuantityTable& q = SteamLineQuantities;
    return {{"pressure", 6, 35, 8, pressure, &q.initial_pressure},
            {"temperature", 9, 35, 8, "975", &q.temperature},
            {"flow rate", 12, 35, 8, "600000", &q.flow},
            {"length", 15, 35, 8, "1000", &q.length},
            {"data points", 18, 35, 8, "10", &q.segments},
            last};
}

const Colour NumberField{31, 4};
const Colour Selection{30, 0};

const Dialog Kelsumo{"KELSUMO capability", run_steam_sizing, &tavlor::Kelsumo, {},
                     {{"capability", 23, 53, 2, "1", &SteamLineQuantities.capability}}, Selection};
const Dialog Kelsumo1{"KELSUMO line, capability 1", run_steam_sizing, &tavlor::Kelsumo,
                      script({{"1", Enter}, job_header_keys()}),
                      steam_line_fields(
                          {"min end pressure", 21, 35, 8, "1325", &SteamLineQuantities.min_end_pressure}),
                      NumberField, 3, 74, 22};
const Dialog Kelsumo2{"KELSUMO line, capability 2", run_steam_sizing, &tavlor::Kelsumo,
                      script({{"2", Enter}, job_header_keys()}),
                      steam_line_fields(
                          {"inside diameter", 21, 35, 8, "12.5", &SteamLineQuantities.inside_diameter}),
                      NumberField, 3, 74, 22};
const Dialog Kelviran{"KELVIRAN", run_steam_table, &tavlor::Kelviran, {"N", Enter, Enter, Enter},
                      {{"pressure", 9, 35, 8, "0", &SteamTableQuantities.pressure},
                       {"temperature", 12, 35, 8, "345", &SteamTableQuantities.temperature},
                       {"max drop", 15, 35, 8, ".75", &SteamTableQuantities.max_pressure_drop}},
                      NumberField, 3, 74};
const Dialog Kelsumo97{"KELSUMO line with IF97", run_steam_sizing, &tavlor::Kelsumo,
                       script({{"2", Enter}, job_header_keys()}),
                       steam_line_fields(
                           {"inside diameter", 21, 35, 8, "2.067", &SteamLineQuantities.inside_diameter},
                           "125"),
                       NumberField, 3, 74, 22, SteamModel::If97};
const Dialog Kelviran97{"KELVIRAN with IF97", run_steam_table, &tavlor::Kelviran, Kelviran.lead_in,
                        {{"pressure", 9, 35, 8, "125", &SteamTableQuantities.pressure},
                         {"temperature", 12, 35, 8, "500", &SteamTableQuantities.temperature},
                         {"max drop", 15, 35, 8, ".75", &SteamTableQuantities.max_pressure_drop}},
                        NumberField, 3, 74, 25, SteamModel::If97};
const Dialog Keldapon{"KELDAPON material", run_liquid_table, &tavlor::Keldapon, job_header_keys(),
                      {{"material", 22, 51, 2, "4", &LiquidTableQuantities.material}}, Selection};
// KELDAPON's liquid dialog for water, from the built-in tables, and for a liquid of its own.
const Dialog KeldaponWater{"KELDAPON water", run_liquid_table, &tavlor::Keldapon,
                           script({job_header_keys(), {"1", Enter, "N"}}),
                           {{"name", 6, 28, 8, "water", &LiquidTableQuantities.liquid},
                            {"temperature", 9, 35, 8, "40", &LiquidTableQuantities.temperature},
                            {"max velocity", 12, 35, 8, "10", &LiquidTableQuantities.max_velocity}},
                           NumberField, 4, 73};
const Dialog KeldaponOwn{"KELDAPON own liquid", run_liquid_table, &tavlor::Keldapon,
                         script({job_header_keys(), {"1", Enter, "N"}}),
                         {{"name", 6, 28, 8, "OIL", &LiquidTableQuantities.liquid},
                          {"water answer", 9, 35, 1, "N", &LiquidTableQuantities.water_characteristics},
                          {"viscosity", 12, 35, 8, "5", &LiquidTableQuantities.viscosity},
                          {"specific gravity", 15, 35, 8, ".9", &LiquidTableQuantities.specific_gravity},
                          {"temperature", 18, 35, 8, "-50", &LiquidTableQuantities.temperature},
                          {"max velocity", 21, 35, 8, "7", &LiquidTableQuantities.max_velocity}},
                         NumberField, 4, 73, 22};
const Dialog Kelmosa1Stock{"KELMOSA1 stock", run_stock_sizing, &tavlor::Kelmosa1, job_header_keys(),
                           {{"stock", 23, 52, 3, "7", &StockSizingQuantities.stock}}, Selection};
const Dialog Kelmosa1{"KELMOSA1", run_stock_sizing, &tavlor::Kelmosa1, script({job_header_keys(), {"7", Enter}}),
                      {{"flow", 9, 64, 10, "3485", &StockSizingQuantities.flow},
                       {"consistency", 11, 64, 10, "5", &StockSizingQuantities.consistency},
                       {"max velocity", 13, 64, 10, "9", &StockSizingQuantities.max_velocity},
                       {"min velocity", 15, 64, 10, "1.75", &StockSizingQuantities.min_velocity}},
                      NumberField, 17, 44};
const Dialog Kelmosa2Stock{"KELMOSA2 stock", run_stock_friction, &tavlor::Kelmosa2, job_header_keys(),
                           {{"stock", 23, 66, 2, "2", &StockFrictionQuantities.stock}}, Selection};
const Dialog Kelmosa2Material{"KELMOSA2 material", run_stock_friction, &tavlor::Kelmosa2,
                              script({job_header_keys(), {"2", Enter}}),
                              {{"material", 21, 51, 2, "1", &StockFrictionQuantities.material}}, Selection};
const Dialog Kelmosa2{"KELMOSA2", run_stock_friction, &tavlor::Kelmosa2,
                      script({job_header_keys(), {"2", Enter, "1", Enter}}),
                      {{"temperature", 7, 35, 8, "175", &StockFrictionQuantities.temperature},
                       {"flow", 10, 35, 8, "3485", &StockFrictionQuantities.flow},
                       {"diameter", 13, 35, 8, "10.42", &StockFrictionQuantities.inside_diameter},
                       {"consistency", 16, 35, 8, "5", &StockFrictionQuantities.consistency},
                       {"length", 19, 35, 8, "542", &StockFrictionQuantities.length}},
                      NumberField, 4, 73};
const Dialog Kelfirne{"KELFIRNE", run_gas_table, &tavlor::Kelfirne, {"N", Enter, Enter, Enter},
                      {{"pressure", 7, 35, 8, "0", &GasTableQuantities.pressure},
                       {"temperature", 10, 35, 8, "-40", &GasTableQuantities.temperature},
                       {"specific gravity", 13, 35, 8, "-.75", &GasTableQuantities.specific_gravity},
                       {"viscosity", 16, 35, 8, ".011", &GasTableQuantities.viscosity},
                       {"max drop", 19, 35, 8, "-.7", &GasTableQuantities.max_pressure_drop}},
                      NumberField, 3, 74, 20};

// What the field shows when it is asked again: the text as it was typed, or nothing (the
// field's empty mark), as a field does with an entry past its limits.
enum class AskedAgain { AsTyped, Emptied };

struct Refusal {
    const Dialog* dialog;
    std::size_t field;  // its index among the dialog's fields
    std::vector<std::string> keys;  // the refused text as typed, with Enter unless it fills the field
    AskedAgain shown;
    const char* shows = nullptr;    // what the field's cells and those after it show, where it is more
    const char* offered = nullptr;  // the field's entry from before, for a text too long to be typed
    const char* message = nullptr;  // the message on the row below the field, where there is one
};

const char* const WaterTables = "My water tables cover 40 to 700 DEGREES F only. Please try again";
const char* const Condenses = "Steam at this pressure condenses below 353 DEGREES F. Please try again";

// The typed text, then Enter.
std::vector<std::string> entered(const char* text) { return script({typed(text), {Enter}}); }

void PrintTo(const Refusal& r, std::ostream* out) {
    *out << r.dialog->program << " " << r.dialog->fields[r.field].name << " \"";
    for (const std::string& key : r.keys) *out << (key == Enter ? "<Enter>" : key);
    *out << "\"";
    if (r.offered) *out << " on \"" << r.offered << "\" offered";
}

std::string shipped_spec_file() {
    std::ifstream in(std::filesystem::path(TAVLOR_DATA_DIR) / "SPEC1.DAT", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DialogRefuses : public SuiteTest, public ::testing::WithParamInterface<Refusal> {
protected:
    void SetUp() override {
        SuiteTest::SetUp();
        load_message_list(false);
        data.write("SPEC1.DAT", shipped_spec_file());
    }
    DataFolder data;
    RunRecord run_record;
    // The field's entry, in the record its program runs on.
    std::string& entry_of(const Field& field) { return run_record.fields[field.quantity]; }
};

// The text a field shows when it is asked again after this refusal.
std::string shown_again(const Refusal& r) {
    const Field& field = r.dialog->fields[r.field];
    std::string text;
    if (r.shown == AskedAgain::AsTyped) {
        for (const std::string& key : r.keys)
            if (key != Enter) text += key;
        if (text.empty() && r.offered) text = r.offered;
    }
    if (text.empty()) text = "\x16";
    // A text offered longer than the field runs on past it, as the field shows it.
    const std::size_t width = static_cast<std::size_t>(field.width);
    return text.size() < width ? text + std::string(width - text.size(), ' ') : text;
}

TEST_P(DialogRefuses, TheFieldIsAskedAgainAndTakesOnlyTheNextValue) {
    const Refusal& r = GetParam();
    const Dialog& dialog = *r.dialog;
    const Field& field = dialog.fields[r.field];

    std::vector<std::string> keys = dialog.lead_in;
    for (std::size_t k = 0; k < r.field; ++k) keys = script({keys, entered(dialog.fields[k].accepted)});
    const std::size_t refused = keys.size();
    keys = script({keys, r.keys});
    const std::size_t asked_again = keys.size();
    keys = script({keys, entered(field.accepted)});

    run_record.steam_model = dialog.model;
    if (r.offered) entry_of(field) = r.offered;
    headless_start(keys);
    bool checked = false;
    double clock_before = -1;
    Headless.before_key[refused] = [&] { clock_before = Headless.clock_seconds; };
    Headless.before_key[asked_again] = [&] {
        checked = true;
        EXPECT_EQ(Headless.clock_seconds, clock_before) << "asked again at once, without a pause";
        const std::string shown = r.shows ? r.shows : shown_again(r);
        EXPECT_EQ(text_at(field.row, field.column, static_cast<int>(shown.size())), shown) << "asked again";
        EXPECT_EQ(colour_at(field.row, field.column), dialog.editing) << "the same field edited again";
        // Below the field its message or nothing, and the next prompt not yet shown.
        if (r.message) {
            const std::size_t at = text_at(field.row + 1, 1, 80).find(r.message);
            ASSERT_NE(at, std::string::npos) << text_at(field.row + 1, 1, 80);
            EXPECT_EQ(colour_at(field.row + 1, static_cast<int>(at) + 1), (Colour{14, 1}));
        }
        for (int row = field.row + (r.message ? 2 : 1);
             dialog.inner_width > 0 && row < dialog.frame_row && row <= field.row + 2; ++row)
            EXPECT_EQ(text_at(row, dialog.inner_left, dialog.inner_width),
                      std::string(static_cast<std::size_t>(dialog.inner_width), ' '))
                << "no message on row " << row;
    };
    try {
        run_program(run_record, *dialog.identity, dialog.run);
    } catch (const ScriptExhausted&) {
    }
    EXPECT_TRUE(checked) << "the program went no further than the refused text";
    EXPECT_EQ(Headless.keys_read, keys.size());
    EXPECT_EQ(entry_of(field), field.accepted) << "the field's entry is the value typed after the refusal";
}

INSTANTIATE_TEST_SUITE_P(
    Programs, DialogRefuses,
    ::testing::Values(
        // KELSUMO's capability: only 1 or 2.
        Refusal{&Kelsumo, 0, {Enter}, AskedAgain::Emptied},
        Refusal{&Kelsumo, 0, typed("12"), AskedAgain::AsTyped},
        Refusal{&Kelsumo, 0, entered("0"), AskedAgain::AsTyped},
        Refusal{&Kelsumo, 0, entered("3"), AskedAgain::AsTyped},
        Refusal{&Kelsumo, 0, typed("1."), AskedAgain::AsTyped, "1.0"},  // shown again with the point made 1.0
        // KELSUMO's line: pressure 0 to 3191.5, temperature above 0 up to 1600, flow and length
        // above 0, 1 to 50 points, a minimum end pressure other than 0, a diameter above 0.
        Refusal{&Kelsumo1, 0, entered("3191.6"), AskedAgain::Emptied},
        Refusal{&Kelsumo1, 0, entered("-1"), AskedAgain::Emptied},
        Refusal{&Kelsumo1, 1, entered("1600.1"), AskedAgain::Emptied},
        Refusal{&Kelsumo1, 1, entered("0"), AskedAgain::AsTyped},
        Refusal{&Kelsumo1, 2, entered("-5"), AskedAgain::Emptied},
        Refusal{&Kelsumo1, 2, entered("0"), AskedAgain::AsTyped},
        Refusal{&Kelsumo1, 3, entered("0"), AskedAgain::AsTyped},
        Refusal{&Kelsumo1, 4, entered("51"), AskedAgain::Emptied},
        Refusal{&Kelsumo1, 4, entered("0.4"), AskedAgain::AsTyped},
        Refusal{&Kelsumo1, 5, entered("0"), AskedAgain::AsTyped},
        Refusal{&Kelsumo2, 4, entered("51"), AskedAgain::Emptied},
        Refusal{&Kelsumo2, 4, entered(".4"), AskedAgain::AsTyped},
        Refusal{&Kelsumo2, 5, entered("0"), AskedAgain::Emptied},
        Refusal{&Kelsumo2, 5, entered("-1"), AskedAgain::Emptied},
        // With IF97, steam more than 1 degree below saturation is told and refused.
        Refusal{&Kelsumo97, 1, entered("345"), AskedAgain::AsTyped, nullptr, nullptr, Condenses},
        Refusal{&Kelviran97, 1, entered("345"), AskedAgain::AsTyped, nullptr, nullptr, Condenses},
        // KELVIRAN: pressure 0 or more, temperature and drop not 0, and numbers only.
        Refusal{&Kelviran, 0, entered("-5"), AskedAgain::AsTyped},
        Refusal{&Kelviran, 1, entered("0"), AskedAgain::AsTyped},
        Refusal{&Kelviran, 1, entered("abc"), AskedAgain::AsTyped},
        Refusal{&Kelviran, 2, entered("0"), AskedAgain::AsTyped},
        // KELDAPON's material: a number that rounds to 1 to 8.
        Refusal{&Keldapon, 0, entered("0"), AskedAgain::AsTyped},
        Refusal{&Keldapon, 0, typed(".4"), AskedAgain::AsTyped},
        Refusal{&Keldapon, 0, entered("9"), AskedAgain::AsTyped},
        Refusal{&Keldapon, 0, typed("ab"), AskedAgain::AsTyped},
        Refusal{&Keldapon, 0, typed("-1"), AskedAgain::AsTyped},
        Refusal{&Keldapon, 0, {Enter}, AskedAgain::AsTyped, nullptr, "0.4"},
        Refusal{&Keldapon, 0, {Enter}, AskedAgain::AsTyped, nullptr, "0.5"},
        Refusal{&Keldapon, 0, {Enter}, AskedAgain::AsTyped, nullptr, "8.6"},
        Refusal{&Keldapon, 0, {Enter}, AskedAgain::AsTyped, nullptr, "-3"},
        Refusal{&Keldapon, 0, {Enter}, AskedAgain::AsTyped, nullptr, "1E9"},
        Refusal{&Keldapon, 0, {Enter}, AskedAgain::AsTyped, nullptr, "abc"},
        Refusal{&Keldapon, 0, {Enter}, AskedAgain::Emptied},
        // KELDAPON's liquid: with the water tables a temperature of 40 to 700, told when it is
        // not; a liquid of its own takes any but 0, as it does its viscosity, gravity and velocity.
        Refusal{&KeldaponWater, 1, entered("39.9"), AskedAgain::AsTyped, nullptr, nullptr, WaterTables},
        Refusal{&KeldaponWater, 1, entered("700.1"), AskedAgain::AsTyped, nullptr, nullptr, WaterTables},
        Refusal{&KeldaponWater, 1, entered("0"), AskedAgain::AsTyped, nullptr, nullptr, WaterTables},
        Refusal{&KeldaponWater, 1, entered("-50"), AskedAgain::AsTyped, nullptr, nullptr, WaterTables},
        Refusal{&KeldaponWater, 1, entered("1E30"), AskedAgain::AsTyped, nullptr, nullptr, WaterTables},
        Refusal{&KeldaponOwn, 2, entered("0"), AskedAgain::AsTyped},
        Refusal{&KeldaponOwn, 3, entered("0"), AskedAgain::AsTyped},
        Refusal{&KeldaponOwn, 4, entered("0"), AskedAgain::AsTyped},
        Refusal{&KeldaponOwn, 5, entered("0"), AskedAgain::AsTyped},
        // KELMOSA1's stock: a number that rounds to 1 to 10, emptied when refused.
        Refusal{&Kelmosa1Stock, 0, typed("0.9"), AskedAgain::Emptied},
        Refusal{&Kelmosa1Stock, 0, entered(".6"), AskedAgain::Emptied},
        Refusal{&Kelmosa1Stock, 0, entered("11"), AskedAgain::Emptied},
        Refusal{&Kelmosa1Stock, 0, {Enter}, AskedAgain::Emptied},
        Refusal{&Kelmosa1Stock, 0, typed("abc"), AskedAgain::Emptied},
        Refusal{&Kelmosa1Stock, 0, entered("-1"), AskedAgain::Emptied},
        // KELMOSA1's technical data: none of them 0, numbers only.
        Refusal{&Kelmosa1, 0, entered("0"), AskedAgain::AsTyped},
        Refusal{&Kelmosa1, 0, entered("abc"), AskedAgain::AsTyped},
        Refusal{&Kelmosa1, 2, entered("0"), AskedAgain::AsTyped},
        // KELMOSA2's stock, a number that rounds to 1 to 14, and its material, 1 or 2; Enter
        // on a refused text refuses it again.
        Refusal{&Kelmosa2Stock, 0, entered(".5"), AskedAgain::AsTyped},
        Refusal{&Kelmosa2Stock, 0, typed("15"), AskedAgain::AsTyped},
        Refusal{&Kelmosa2Stock, 0, entered("0"), AskedAgain::AsTyped},
        Refusal{&Kelmosa2Stock, 0, typed("-1"), AskedAgain::AsTyped},
        Refusal{&Kelmosa2Stock, 0, entered("-1"), AskedAgain::AsTyped},
        Refusal{&Kelmosa2Material, 0, entered("3"), AskedAgain::AsTyped},
        // KELMOSA2's technical data: none of them 0, numbers only.
        Refusal{&Kelmosa2, 0, entered("0"), AskedAgain::AsTyped},
        Refusal{&Kelmosa2, 1, entered("abc"), AskedAgain::AsTyped},
        // KELFIRNE: pressure 0 or more, the others not 0, numbers only.
        Refusal{&Kelfirne, 0, entered("-1"), AskedAgain::AsTyped},
        Refusal{&Kelfirne, 1, entered("0"), AskedAgain::AsTyped},
        Refusal{&Kelfirne, 2, entered("abc"), AskedAgain::AsTyped},
        Refusal{&Kelfirne, 3, entered("0"), AskedAgain::AsTyped},
        Refusal{&Kelfirne, 4, entered("0.0"), AskedAgain::AsTyped}));

}  // namespace
