// IAPWS-IF97 and the IAPWS 2008 viscosity against the verification values their releases
// print, each to the digits printed (nine significant digits for IF97, six decimals of
// micropascal seconds for the viscosity).
#include <gtest/gtest.h>

#include <cmath>

#include "engineering/if97.h"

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
    // The tolerance follows each value's size: in the first row v, 39.4913866, is held to 0.5e-7
    // and h, 2549.91145, to 0.5e-5.
    const GibbsCase cases[] = {
        {300, 0.0035, 0.394913866e2, 0.254991145e4, 0.241169160e4, 0.852238967e1, 0.191300162e1, 0.427920172e3},
        {700, 0.0035, 0.923015898e2, 0.333568375e4, 0.301262819e4, 0.101749996e2, 0.208141274e1, 0.644289068e3},
        {700, 30, 0.542946619e-2, 0.263149474e4, 0.246861076e4, 0.517540298e1, 0.103505092e2, 0.480386523e3},
    };
    for (const GibbsCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.T << " K " << c.p << " MPa");
        expect_state(region2(c.p, c.T), c);
    }
}

TEST(If97Regions, Region5MatchesItsVerificationTable) {
    // A row can be checked by h - u = 1000 p v, with p in MPa. In the first, 1000 * 0.5 *
    // 1.38455090 is 692.27545, which is also 5219.76855 - 4527.49310.
    const GibbsCase cases[] = {
        {1500, 0.5, 0.138455090e1, 0.521976855e4, 0.452749310e4, 0.965408875e1, 0.261609445e1, 0.917068690e3},
        {1500, 30, 0.230761299e-1, 0.516723514e4, 0.447495124e4, 0.772970133e1, 0.272724317e1, 0.928548002e3},
        {2000, 30, 0.311385219e-1, 0.657122604e4, 0.563707038e4, 0.853640523e1, 0.288569882e1, 0.106736948e4},
    };
    for (const GibbsCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.T << " K " << c.p << " MPa");
        expect_state(region5(c.p, c.T), c);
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

// The density region 3 gives back at its own pressure, on the vapour side of the saturation
// line and above the critical temperature.
TEST(If97Regions, Region3DensityFromPressureRecoversTheState) {
    // The first element spells out std::pair so that the list's type can be deduced; the bare
    // braces after it rely on that.
    for (const auto& [rho, T] : {std::pair{200.0, 650.0}, {120.0, 640.0}, {150.0, 660.0}}) {
        // The pressure comes from the forward equation, so the round trip needs no printed value.
        // The tolerance is relative: 2e-7 kg/m3 at a density of 200.
        const double p = region3(rho, T).p;
        EXPECT_NEAR(region3_vapour_density(p, T), rho, 1e-9 * rho) << T << " K " << rho << " kg/m3";
    }
}

// Across the boundaries the steam equations meet: region 2 and 3 at B23, region 2 and 5 at
// 1073.15 K, each within the release's stated consistency.
TEST(If97Regions, SteamIsContinuousAcrossTheRegionBoundaries) {
    // The two pressures lie a billionth either side of the boundary. That step alone changes the
    // volume far less than 1e-4, so a larger gap comes from the equations not meeting.
    const double T23 = 650.0, p23 = b23_pressure(T23);
    EXPECT_NEAR(steam(p23 * (1 + 1e-9), T23).v / steam(p23 * (1 - 1e-9), T23).v, 1.0, 1e-4);
    EXPECT_NEAR(steam(10, Region5Temperature + 1e-9).v / steam(10, Region5Temperature).v, 1.0, 1e-4);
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
