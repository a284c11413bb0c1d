// IAPWS-IF97 and the IAPWS 2008 viscosity against the verification values their releases
// print, each to the digits printed (nine significant digits for IF97, six decimals of
// micropascal seconds for the viscosity).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "engineering/if97.h"
#include "engineering/if97_backward.h"
#include "rules/errors.h"

namespace tavlor::if97 {
namespace {

// The release prints each value to nine significant digits: the value must round to it.
void expect_digits(double actual, double printed, const char* what) {
    // The floor of the base-ten logarithm is the place of the first significant digit, and eight
    // places lower is the ninth. For 0.353658941e-2 the floor is -3, so the unit is 1e-11 and the
    // tolerance 5e-12. The absolute value lets a negative expectation work, but zero has no first
    // digit and cannot be passed.
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(printed))) - 8);
    EXPECT_NEAR(actual, printed, 0.5 * unit) << what;
}

// Rows fill these members by position, so their order must match the columns of the tables below.
// Temperature comes first here, while the region functions take pressure first; both are doubles,
// so a swap would still compile.
struct GibbsCase {
    double T, p;  // K, MPa
    double v, h, u, s, cp, w;
};

// Pressure is an input for these cases and is not compared. EXPECT_NEAR does not stop the test, so
// one bad state reports each property that is off.
void expect_state(const State& got, const GibbsCase& c) {
    expect_digits(got.v, c.v, "v");
    expect_digits(got.h, c.h, "h");
    expect_digits(got.u, c.u, "u");
    expect_digits(got.s, c.s, "s");
    expect_digits(got.cp, c.cp, "cp");
    expect_digits(got.w, c.w, "w");
}

TEST(If97Regions, Region1MatchesItsVerificationTable) {
    const GibbsCase cases[] = {
        {300, 3, 0.100215168e-2, 0.115331273e3, 0.112324818e3, 0.392294792, 0.417301218e1, 0.150773921e4},
        {300, 80, 0.971180894e-3, 0.184142828e3, 0.106448356e3, 0.368563852, 0.401008987e1, 0.163469054e4},
        {500, 3, 0.120241800e-2, 0.975542239e3, 0.971934985e3, 0.258041912e1, 0.465580682e1, 0.124071337e4},
    };
    for (const GibbsCase& c : cases) {
        // The helper's messages name only the property, so the trace adds which state failed.
        SCOPED_TRACE(testing::Message() << c.T << " K " << c.p << " MPa");
        expect_state(region1(c.p, c.T), c);
    }
}

TEST(If97Regions, Region2MatchesItsVerificationTable) {
    const GibbsCase cases[] = {
        {300, 0.0035, 0.394913866e2, 0.254991145e4, 0.241169160e4, 0.852238967e1, 0.191300162e1, 0.427920172e3},
        {700, 0.0035, 0.923015898e2, 0.333568375e4, 0.301262819e4, 0.101749996e2, 0.208141274e1, 0.644289068e3},
        {700, 30, 0.542946619e-2, 0.263149474e4, 0.246861076e4, 0.517540298e1, 0.103505092e2, 0.480386523e3},
    };
    for (const GibbsCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.T << " K " << c.p << " MPa");
        expect_state(region2(c.p, c.T), c);
        expect_digits(1.0 / steam_density(c.p, c.T), c.v, "v of steam, from the one derivative");
    }
}

TEST(If97Regions, Region5MatchesItsVerificationTable) {
    const GibbsCase cases[] = {
        {1500, 0.5, 0.138455090e1, 0.521976855e4, 0.452749310e4, 0.965408875e1, 0.261609445e1, 0.917068690e3},
        {1500, 30, 0.230761299e-1, 0.516723514e4, 0.447495124e4, 0.772970133e1, 0.272724317e1, 0.928548002e3},
        {2000, 30, 0.311385219e-1, 0.657122604e4, 0.563707038e4, 0.853640523e1, 0.288569882e1, 0.106736948e4},
    };
    for (const GibbsCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.T << " K " << c.p << " MPa");
        expect_state(region5(c.p, c.T), c);
        expect_digits(1.0 / steam_density(c.p, c.T), c.v, "v of steam, from the one derivative");
    }
}

TEST(If97Regions, Region3MatchesItsVerificationTable) {
    // Region 3 is entered with density and temperature, so pressure is a result here and is
    // checked with the rest.
    struct Case {
        double T, rho;
        double p, h, u, s, cp, w;
    };
    const Case cases[] = {
        {650, 500, 0.255837018e2, 0.186343019e4, 0.181226279e4, 0.405427273e1, 0.138935717e2, 0.502005554e3},
        {650, 200, 0.222930643e2, 0.237512401e4, 0.226365868e4, 0.485438792e1, 0.446579342e2, 0.383444594e3},
        {750, 500, 0.783095639e2, 0.225868845e4, 0.210206932e4, 0.446971906e1, 0.634165359e1, 0.760696041e3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.T << " K " << c.rho << " kg/m3");
        const State s = region3(c.rho, c.T);
        expect_digits(s.p, c.p, "p");
        expect_digits(s.h, c.h, "h");
        expect_digits(s.u, c.u, "u");
        expect_digits(s.s, c.s, "s");
        expect_digits(s.cp, c.cp, "cp");
        expect_digits(s.w, c.w, "w");
    }
}

TEST(If97Regions, SaturationLineMatchesItsVerificationTables) {
    expect_digits(saturation_pressure(300), 0.353658941e-2, "ps(300 K)");
    expect_digits(saturation_pressure(500), 0.263889776e1, "ps(500 K)");
    expect_digits(saturation_pressure(600), 0.123443146e2, "ps(600 K)");
    expect_digits(saturation_temperature(0.1), 0.372755919e3, "Ts(0.1 MPa)");
    expect_digits(saturation_temperature(1), 0.453035632e3, "Ts(1 MPa)");
    expect_digits(saturation_temperature(10), 0.584149488e3, "Ts(10 MPa)");
}

TEST(If97Regions, BoundaryBetweenRegions2And3MatchesItsVerificationValue) {
    // One printed pair is used in both directions. The pressure must agree within 0.5e-7 MPa and
    // the temperature within 0.5e-6 K.
    expect_digits(b23_pressure(0.623150000e3), 0.165291643e2, "p(623.15 K)");
    expect_digits(b23_temperature(0.165291643e2), 0.623150000e3, "T(16.5291643 MPa)");
}

// Region 3's backward equations at the points their release verifies them at: each point lies
// in its subregion, whose equation gives the printed volume, and the basic equation's density
// there is within the backward equations' tolerance of it.
TEST(If97Region3, BackwardEquationsMatchTheirVerificationTable) {
    struct Case {
        char subregion;
        double p, T, v;  // MPa, K, m3/kg
    };
    const Case cases[] = {
        {'a', 50, 630, 1.470853100e-3},    {'a', 80, 670, 1.503831359e-3},    {'b', 50, 710, 2.204728587e-3},
        {'b', 80, 750, 1.973692940e-3},    {'c', 20, 630, 1.761696406e-3},    {'c', 30, 650, 1.819560617e-3},
        {'d', 26, 656, 2.245587720e-3},    {'d', 30, 670, 2.506897702e-3},    {'e', 26, 661, 2.970225962e-3},
        {'e', 30, 675, 3.004627086e-3},    {'f', 26, 671, 5.019029401e-3},    {'f', 30, 690, 4.656470142e-3},
        {'g', 23.6, 649, 2.163198378e-3},  {'g', 24, 650, 2.166044161e-3},    {'h', 23.6, 652, 2.651081407e-3},
        {'h', 24, 654, 2.967802335e-3},    {'i', 23.6, 653, 3.273916816e-3},  {'i', 24, 655, 3.550329864e-3},
        {'j', 23.5, 655, 4.545001142e-3},  {'j', 24, 660, 5.100267704e-3},    {'k', 23, 660, 6.109525997e-3},
        {'k', 24, 670, 6.427325645e-3},    {'l', 22.6, 646, 2.117860851e-3},  {'l', 23, 646, 2.062374674e-3},
        {'m', 22.6, 648.6, 2.533063780e-3}, {'m', 22.8, 649.3, 2.572971781e-3}, {'n', 22.6, 649, 2.923432711e-3},
        {'n', 22.8, 649.7, 2.913311494e-3}, {'o', 22.6, 649.1, 3.131208996e-3}, {'o', 22.8, 649.9, 3.221160278e-3},
        {'p', 22.6, 649.4, 3.715596186e-3}, {'p', 22.8, 650.2, 3.664754790e-3}, {'q', 21.1, 640, 1.970999272e-3},
        {'q', 21.8, 643, 2.043919161e-3},  {'r', 21.1, 644, 5.251009921e-3},  {'r', 21.8, 648, 5.256844741e-3},
        {'s', 19.1, 635, 1.932829079e-3},  {'s', 20, 638, 1.985387227e-3},    {'t', 17, 626, 8.483262001e-3},
        {'t', 20, 640, 6.227528101e-3},    {'u', 21.5, 644.6, 2.268366647e-3}, {'u', 22, 646.1, 2.296350553e-3},
        {'v', 22.5, 648.6, 2.832373260e-3}, {'v', 22.3, 647.9, 2.811424405e-3}, {'w', 22.15, 647.5, 3.694032281e-3},
        {'w', 22.3, 648.1, 3.622226305e-3}, {'x', 22.11, 648, 4.528072649e-3}, {'x', 22.3, 649, 4.556905799e-3},
        {'y', 22, 646.84, 2.698354719e-3}, {'y', 22.064, 647.05, 2.717655648e-3}, {'z', 22, 646.89, 3.798732962e-3},
        {'z', 22.064, 647.15, 3.701940010e-3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "3" << c.subregion << " at " << c.p << " MPa " << c.T << " K");
        const Side side = c.p <= CriticalPressure && c.T < saturation_temperature(c.p) ? Side::Liquid : Side::Vapour;
        EXPECT_EQ(region3_subregion(c.p, c.T, side), c.subregion);
        expect_digits(region3_subregion_volume(c.subregion, c.p, c.T), c.v, "v");
        const double tolerance = c.subregion >= 'y' ? 2e-2 : c.subregion >= 'u' ? 1e-3 : 1e-5;
        EXPECT_NEAR(1.0 / region3_density(c.p, c.T) / c.v, 1.0, tolerance);
    }
}

TEST(If97Region3, SubregionBoundariesMatchTheirVerificationValues) {
    const std::tuple<const char*, double, double> cases[] = {
        {"ab", 40, 6.930341408e2},  {"cd", 25, 6.493659208e2},  {"ef", 40, 7.139593992e2},
        {"gh", 23, 6.498873759e2},  {"ij", 23, 6.515778091e2},  {"jk", 23, 6.558338344e2},
        {"mn", 22.8, 6.496054133e2}, {"op", 22.8, 6.500106943e2}, {"qu", 22, 6.456355027e2},
        {"rx", 22, 6.482622754e2},  {"uv", 22.3, 6.477996121e2}, {"wx", 22.3, 6.482049480e2},
    };
    for (const auto& [boundary, p, T] : cases) expect_digits(region3_boundary_temperature(boundary, p), T, boundary);
    EXPECT_TRUE(std::isnan(region3_boundary_temperature("ac", 30)));
}

// The density region 3 gives back at its own pressure: liquid and vapour below the critical
// temperature, next to the critical point, and beyond it up to 100 MPa.
TEST(If97Region3, DensityFromPressureRecoversTheState) {
    const std::pair<double, double> states[] = {
        {600, 630},   {700, 623.5}, {550, 640}, {450, 646}, {120, 640}, {200, 645}, {250, 646.5},
        {322, 647.2}, {200, 650},   {500, 650}, {150, 660}, {350, 700}, {500, 750}, {400, 800},
    };
    for (const auto& [rho, T] : states) {
        const double p = region3(rho, T).p;
        EXPECT_NEAR(region3_density(p, T), rho, 1e-9 * rho) << T << " K " << rho << " kg/m3";
    }
}

// Over the whole of region 3, from 623.15 K to the boundary with region 2 up to 100 MPa, and
// densely next to the critical point and along the saturation line: the density found is a
// root of the basic equation, on a rising branch of its isotherm, and below the critical
// temperature on the side of the critical density that the state's side of the saturation
// line asks for. Those mark the one root that is the state: the isotherm's other roots lie on
// its falling branch or across the critical density. (Within a hundredth of a kelvin of the
// critical point the saturation line of region 4 and region 3's own part no further than the
// equations' tolerance, and the side is no mark there.)
TEST(If97Region3, DensityIsTheStatesRootOverTheWholeRegion) {
    int failures = 0;
    auto check = [&](double p, double T, bool vapour) {
        if (failures > 10) return;
        double rho = 0;
        try {
            rho = region3_density(p, T);
        } catch (const RunTimeError&) {
            ADD_FAILURE() << p << " MPa " << T << " K: no density";
            ++failures;
            return;
        }
        const double h = 1e-6 * rho;
        const double slope = (region3(rho + h, T).p - region3(rho - h, T).p) / (2 * h);
        const bool side_right = T >= CriticalTemperature - 0.01 || p > CriticalPressure || vapour == (rho < CriticalDensity);
        if (std::fabs(region3(rho, T).p / p - 1) > 1e-12 || !(slope > 0) || !side_right) {
            ADD_FAILURE() << p << " MPa " << T << " K: " << rho << " kg/m3, pressure "
                          << region3(rho, T).p << ", slope " << slope;
            ++failures;
        }
    };
    auto state = [&](double p, double T) {
        if (p <= b23_pressure(T) || p > MaximumPressure) return;
        check(p, T, p > CriticalPressure || T >= saturation_temperature(p));
    };
    for (double T = Region3Temperature + 0.01; T < b23_temperature(MaximumPressure); T += 1.1)
        for (double p = 16.53; p <= MaximumPressure; p *= 1.01) state(p, T);
    for (double T = 640; T < 652; T += 0.0173)
        for (double p = 20.9; p <= 23.2; p += 0.00371) state(p, T);
    // Both sides of the saturation line, up to the critical point.
    for (double p = 16.53; p < CriticalPressure; p += std::min(0.01, std::max(0.2 * (CriticalPressure - p), 1e-7))) {
        const double Ts = saturation_temperature(p);
        if (Ts <= Region3Temperature) continue;
        check(p, Ts, true);
        check(p, std::nextafter(Ts, 0.0), false);
    }
}

// Across the boundaries the steam equations meet: region 2 and 3 at B23, region 2 and 5 at
// 1073.15 K, each within the release's stated consistency.
TEST(If97Regions, SteamIsContinuousAcrossTheRegionBoundaries) {
    const double T23 = 650.0, p23 = b23_pressure(T23);
    EXPECT_NEAR(steam_density(p23 * (1 + 1e-9), T23) / steam_density(p23 * (1 - 1e-9), T23), 1.0, 1e-4);
    EXPECT_NEAR(steam_density(10, Region5Temperature + 1e-9) / steam_density(10, Region5Temperature), 1.0, 1e-4);
}

TEST(If97Viscosity, MatchesTheReleaseCheckValues) {
    struct Case {
        double T, rho, mu;  // K, kg/m3, micropascal seconds
    };
    const Case cases[] = {
        {298.15, 998, 889.735100},  {298.15, 1200, 1437.649467}, {373.15, 1000, 307.883622},
        {433.15, 1, 14.538324},     {433.15, 1000, 217.685358},  {873.15, 1, 32.619287},
        {873.15, 100, 35.802262},   {873.15, 600, 77.430195},    {1173.15, 1, 44.217245},
        {1173.15, 100, 47.640433},  {1173.15, 400, 64.154608},
    };
    // The factor 1e6 turns pascal seconds into micropascal seconds, and 0.5e-6 is half of the
    // sixth decimal printed. Density is passed before temperature, the reverse of the order in the
    // rows.
    for (const Case& c : cases)
        EXPECT_NEAR(viscosity(c.rho, c.T) * 1e6, c.mu, 0.5e-6) << c.T << " K " << c.rho << " kg/m3";
}

}  // namespace
}  // namespace tavlor::if97
