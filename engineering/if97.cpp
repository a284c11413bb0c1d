// IAPWS-IF97 and the IAPWS 2008 viscosity, the coefficients as the releases publish them.
#include "engineering/if97.h"

#include <array>
#include <cmath>
#include <tuple>
#include <utility>

#include "engineering/if97_backward.h"
#include "rules/errors.h"

namespace tavlor::if97 {
namespace {

// A dimensionless Gibbs energy gamma(pi, tau) and its derivatives.
struct Gibbs {
    double g = 0, g_p = 0, g_pp = 0, g_t = 0, g_tt = 0, g_pt = 0;
};

// x^n for a whole n by repeated squaring: the sums have hundreds of such powers, and a
// general power function costs several times as much.
double ipow(double x, int n) {
    if (n < 0) return 1.0 / ipow(x, -n);
    double result = 1.0;
    for (; n > 0; n >>= 1, x *= x)
        if (n & 1) result *= x;
    return result;
}

// The residual-style sum n x^I y^J and its derivatives with respect to x and y, where x and y
// are the shifted variables of the region and dx/dpi and dy/dtau are sx and 1.
template <std::size_t N>
Gibbs power_sum(const std::array<Term, N>& terms, double x, double y, double sx) {
    Gibbs r;
    for (const Term& t : terms) {
        const double xi = ipow(x, t.I), yj = ipow(y, t.J);
        const double xi1 = t.I == 0 ? 0.0 : t.I * ipow(x, t.I - 1);
        const double xi2 = t.I < 2 ? 0.0 : t.I * (t.I - 1) * ipow(x, t.I - 2);
        const double yj1 = t.J == 0 ? 0.0 : t.J * ipow(y, t.J - 1);
        const double yj2 = (t.J == 0 || t.J == 1) ? 0.0 : t.J * (t.J - 1) * ipow(y, t.J - 2);
        r.g += t.n * xi * yj;
        r.g_p += t.n * sx * xi1 * yj;
        r.g_pp += t.n * xi2 * yj;  // sx * sx is 1
        r.g_t += t.n * xi * yj1;
        r.g_tt += t.n * xi * yj2;
        r.g_pt += t.n * sx * xi1 * yj1;
    }
    return r;
}

// The properties from the Gibbs energy of regions 1, 2 and 5.
State from_gibbs(const Gibbs& g, double p, double T, double pi, double tau) {
    const double RT = GasConstant * T;
    State s{};
    s.p = p;
    s.v = RT * pi * g.g_p / (p * 1000.0);
    s.h = RT * tau * g.g_t;
    s.u = RT * (tau * g.g_t - pi * g.g_p);
    s.s = GasConstant * (tau * g.g_t - g.g);
    s.cp = -GasConstant * tau * tau * g.g_tt;
    const double a = pi * g.g_p - tau * pi * g.g_pt;
    const double w2 = RT * 1000.0 * pi * pi * g.g_p * g.g_p / (a * a / (tau * tau * g.g_tt) - pi * pi * g.g_pp);
    s.w = std::sqrt(w2);
    return s;
}

constexpr std::array<Term, 34> Region1{{
    {0, -2, 0.14632971213167},     {0, -1, -0.84548187169114},   {0, 0, -0.37563603672040e1},
    {0, 1, 0.33855169168385e1},    {0, 2, -0.95791963387872},    {0, 3, 0.15772038513228},
    {0, 4, -0.16616417199501e-1},  {0, 5, 0.81214629983568e-3},  {1, -9, 0.28319080123804e-3},
    {1, -7, -0.60706301565874e-3}, {1, -1, -0.18990068218419e-1}, {1, 0, -0.32529748770505e-1},
    {1, 1, -0.21841717175414e-1},  {1, 3, -0.52838357969930e-4}, {2, -3, -0.47184321073267e-3},
    {2, 0, -0.30001780793026e-3},  {2, 1, 0.47661393906987e-4},  {2, 3, -0.44141845330846e-5},
    {2, 17, -0.72694996297594e-15}, {3, -4, -0.31679644845054e-4}, {3, 0, -0.28270797985312e-5},
    {3, 6, -0.85205128120103e-9},  {4, -5, -0.22425281908000e-5}, {4, -2, -0.65171222895601e-6},
    {4, 10, -0.14341729937924e-12}, {5, -8, -0.40516996860117e-6}, {8, -11, -0.12734301741641e-8},
    {8, -6, -0.17424871230634e-9}, {21, -29, -0.68762131295531e-18}, {23, -31, 0.14478307828521e-19},
    {29, -38, 0.26335781662795e-22}, {30, -39, -0.11947622640071e-22}, {31, -40, 0.18228094581404e-23},
    {32, -41, -0.93537087292458e-25},
}};

// Region 2's ideal-gas part: J and n.
constexpr std::array<Term, 9> Region2Ideal{{
    {0, 0, -0.96927686500217e1}, {0, 1, 0.10086655968018e2}, {0, -5, -0.56087911283020e-2},
    {0, -4, 0.71452738081455e-1}, {0, -3, -0.40710498223928}, {0, -2, 0.14240819171444e1},
    {0, -1, -0.43839511319450e1}, {0, 2, -0.28408632460772}, {0, 3, 0.21268463753307e-1},
}};

}  // namespace

const std::array<Term, 43> Region2ResidualTerms{{
    {1, 0, -0.17731742473213e-2},  {1, 1, -0.17834862292358e-1},  {1, 2, -0.45996013696365e-1},
    {1, 3, -0.57581259083432e-1},  {1, 6, -0.50325278727930e-1},  {2, 1, -0.33032641670203e-4},
    {2, 2, -0.18948987516315e-3},  {2, 4, -0.39392777243355e-2},  {2, 7, -0.43797295650573e-1},
    {2, 36, -0.26674547914087e-4}, {3, 0, 0.20481737692309e-7},   {3, 1, 0.43870667284435e-6},
    {3, 3, -0.32277677238570e-4},  {3, 6, -0.15033924542148e-2},  {3, 35, -0.40668253562649e-1},
    {4, 1, -0.78847309559367e-9},  {4, 2, 0.12790717852285e-7},   {4, 3, 0.48225372718507e-6},
    {5, 7, 0.22922076337661e-5},   {6, 3, -0.16714766451061e-10}, {6, 16, -0.21171472321355e-2},
    {6, 35, -0.23895741934104e2},  {7, 0, -0.59059564324270e-17}, {7, 11, -0.12621808899101e-5},
    {7, 25, -0.38946842435739e-1}, {8, 8, 0.11256211360459e-10},  {8, 36, -0.82311340897998e1},
    {9, 13, 0.19809712802088e-7},  {10, 4, 0.10406965210174e-18}, {10, 10, -0.10234747095929e-12},
    {10, 14, -0.10018179379511e-8}, {16, 29, -0.80882908646985e-10}, {16, 50, 0.10693031879409},
    {18, 57, -0.33662250574171},   {20, 20, 0.89185845355421e-24}, {20, 35, 0.30629316876232e-12},
    {20, 48, -0.42002467698208e-5}, {21, 21, -0.59056029685639e-25}, {22, 53, 0.37826947613457e-5},
    {23, 39, -0.12768608934681e-14}, {24, 26, 0.73087610595061e-28}, {24, 40, 0.55414715350778e-16},
    {24, 58, -0.94369707241210e-6},
}};

const std::array<Term, 39> Region3Terms{{
    {0, 0, -0.15732845290239e2},  {0, 1, 0.20944396974307e2},   {0, 2, -0.76867707878716e1},
    {0, 7, 0.26185947787954e1},   {0, 10, -0.28080781148620e1}, {0, 12, 0.12053369696517e1},
    {0, 23, -0.84566812812502e-2}, {1, 2, -0.12654315477714e1},  {1, 6, -0.11524407806681e1},
    {1, 15, 0.88521043984318},    {1, 17, -0.64207765181607},   {2, 0, 0.38493460186671},
    {2, 2, -0.85214708824206},    {2, 6, 0.48972281541877e1},   {2, 7, -0.30502617256965e1},
    {2, 22, 0.39420536879154e-1}, {2, 26, 0.12558408424308},    {3, 0, -0.27999329698710},
    {3, 2, 0.13899799569460e1},   {3, 4, -0.20189915023570e1},  {3, 16, -0.82147637173963e-2},
    {3, 26, -0.47596035734923},   {4, 0, 0.43984074473500e-1},  {4, 2, -0.44476435428739},
    {4, 4, 0.90572070719733},     {4, 26, 0.70522450087967},    {5, 1, 0.10770512626332},
    {5, 3, -0.32913623258954},    {5, 26, -0.50871062041158},   {6, 0, -0.22175400873096e-1},
    {6, 2, 0.94260751665092e-1},  {6, 26, 0.16436278447961},    {7, 2, -0.13503372241348e-1},
    {8, 26, -0.14834345352472e-1}, {9, 2, 0.57922953628084e-3},  {9, 26, 0.32308904703711e-2},
    {10, 0, 0.80964802996215e-4}, {10, 1, -0.16557679795037e-3}, {11, 26, -0.44923899061815e-4},
}};

namespace {

constexpr std::array<Term, 6> Region5Ideal{{
    {0, 0, -0.13179983674201e2}, {0, 1, 0.68540841634434e1}, {0, -3, -0.24805148933466e-1},
    {0, -2, 0.36901534980333},   {0, -1, -0.31161318213925e1}, {0, 2, -0.32961626538917},
}};

}  // namespace

const std::array<Term, 6> Region5ResidualTerms{{
    {1, 1, 0.15736404855259e-2}, {1, 2, 0.90153761673944e-3}, {1, 3, -0.50270077677648e-2},
    {2, 3, 0.22440037409485e-5}, {2, 9, -0.41163275453471e-5}, {3, 7, 0.37919454822955e-7},
}};

namespace {

constexpr std::array<double, 10> Region4{
    0.11670521452767e4,  -0.72421316703206e6, -0.17073846940092e2, 0.12020824702470e5,
    -0.32325550322333e7, 0.14915108613530e2,  -0.48232657361591e4, 0.40511340542057e6,
    -0.23855557567849,   0.65017534844798e3,
};

constexpr std::array<double, 5> B23{
    0.34805185628969e3, -0.11671859879975e1, 0.10192970039326e-2, 0.57254459862746e3,
    0.13918839778870e2,
};

// An ideal-gas part plus a residual part in pi^I (tau - shift)^J: regions 2 and 5.
template <std::size_t NI, std::size_t NR>
State gas_region(const std::array<Term, NI>& ideal, const std::array<Term, NR>& residual,
                 double shift, double p, double T, double T_star) {
    const double pi = p, tau = T_star / T;  // p* is 1 MPa
    Gibbs g = power_sum(residual, pi, tau - shift, 1.0);
    const Gibbs o = power_sum(ideal, 1.0, tau, 1.0);
    g.g += std::log(pi) + o.g;
    g.g_p += 1.0 / pi;
    g.g_pp += -1.0 / (pi * pi);
    g.g_t += o.g_t;
    g.g_tt += o.g_tt;
    return from_gibbs(g, p, T, pi, tau);
}

}  // namespace

State region1(double p, double T) {
    const double pi = p / 16.53, tau = 1386.0 / T;
    // gamma is a sum in (7.1 - pi), whose derivative with respect to pi is -1.
    const Gibbs g = power_sum(Region1, 7.1 - pi, tau - 1.222, -1.0);
    return from_gibbs(g, p, T, pi, tau);
}

State region2(double p, double T) { return gas_region(Region2Ideal, Region2ResidualTerms, 0.5, p, T, 540.0); }

State region5(double p, double T) { return gas_region(Region5Ideal, Region5ResidualTerms, 0.0, p, T, 1000.0); }

State region3(double rho, double T) {
    const double delta = rho / CriticalDensity, tau = CriticalTemperature / T;
    // The Helmholtz energy phi(delta, tau) in the same sums, delta in place of pi.
    Gibbs f = power_sum(Region3Terms, delta, tau, 1.0);
    f.g += Region3LogCoefficient * std::log(delta);
    f.g_p += Region3LogCoefficient / delta;
    f.g_pp += -Region3LogCoefficient / (delta * delta);
    const double RT = GasConstant * T;
    const double d_fd = delta * f.g_p, dd_fdd = delta * delta * f.g_pp;
    State s{};
    s.p = rho * RT * d_fd / 1000.0;
    s.v = 1.0 / rho;
    s.u = RT * tau * f.g_t;
    s.h = RT * (tau * f.g_t + d_fd);
    s.s = GasConstant * (tau * f.g_t - f.g);
    const double a = d_fd - delta * tau * f.g_pt;
    s.cp = GasConstant * (-tau * tau * f.g_tt + a * a / (2.0 * d_fd + dd_fdd));
    s.w = std::sqrt(RT * 1000.0 * (2.0 * d_fd + dd_fdd - a * a / (tau * tau * f.g_tt)));
    return s;
}

double saturation_pressure(double T) {
    const auto& n = Region4;
    const double theta = T + n[8] / (T - n[9]);
    const double A = theta * theta + n[0] * theta + n[1];
    const double B = n[2] * theta * theta + n[3] * theta + n[4];
    const double C = n[5] * theta * theta + n[6] * theta + n[7];
    const double x = 2.0 * C / (-B + std::sqrt(B * B - 4.0 * A * C));
    return x * x * x * x;
}

double saturation_temperature(double p) {
    const auto& n = Region4;
    const double beta = std::pow(p, 0.25);
    const double E = beta * beta + n[2] * beta + n[5];
    const double F = n[0] * beta * beta + n[3] * beta + n[6];
    const double G = n[1] * beta * beta + n[4] * beta + n[7];
    const double D = 2.0 * G / (-F - std::sqrt(F * F - 4.0 * E * G));
    return (n[9] + D - std::sqrt((n[9] + D) * (n[9] + D) - 4.0 * (n[8] + n[9] * D))) / 2.0;
}

double b23_pressure(double T) { return B23[0] + B23[1] * T + B23[2] * T * T; }

double b23_temperature(double p) { return B23[3] + std::sqrt((p - B23[4]) / B23[2]); }

namespace {

// Region 3 along one isotherm. Its Helmholtz energy is n1 ln(delta) + sum of A_k delta^k, A_k
// the sum of n tau^J over the terms with I = k, so once those sums are formed the pressure
// p = rho R T delta phi_delta is a polynomial in delta of degree 12:
//   p / (rho_c R T) = delta (n1 + sum k A_k delta^k),
// whose slope in delta is n1 + sum k (k + 1) A_k delta^k.
class Region3Isotherm {
public:
    explicit Region3Isotherm(double T) : RT_(GasConstant * T) {
        const auto tau = powers<26>(CriticalTemperature / T);
        for (const Term& t : Region3Terms) {
            const double a = t.n * tau[t.J];
            B_[t.I] += t.I * a;
            C_[t.I] += t.I * (t.I + 1) * a;
        }
    }
    // p / (rho_c R T) for a pressure in MPa.
    double reduced(double p) const { return p * 1000.0 / (CriticalDensity * RT_); }
    // The reduced pressure at delta, and with it its slope.
    double pressure(double delta) const { return delta * (Region3LogCoefficient + delta * horner(B_, delta)); }
    std::pair<double, double> pressure_and_slope(double delta) const {
        return {pressure(delta), Region3LogCoefficient + delta * horner(C_, delta)};
    }

private:
    // sum of c_k delta^(k-1) for k from 1 to 11.
    static double horner(const std::array<double, 12>& c, double delta) {
        double sum = c[11];
        for (int k = 10; k >= 1; --k) sum = sum * delta + c[k];
        return sum;
    }
    double RT_;
    std::array<double, 12> B_{}, C_{};  // k A_k and k (k + 1) A_k
};

// The reduced density at which the isotherm reaches the reduced pressure `target`, next to the
// estimate delta0. The estimate bounds the root on one side; the other bound is sought within
// `window` (relative) of it, the window widened fourfold while it holds no change of sign, up
// to a tenth. Newton steps then find the root, halving the bracket whenever a step would leave
// it; a Newton step under 1e-9 leaves an error of the order of its square. Raises 5 when no
// root lies that near.
double region3_root(const Region3Isotherm& isotherm, double target, double delta0, double window) {
    auto [pressure, slope] = isotherm.pressure_and_slope(delta0);
    const bool below = pressure < target;
    double low = delta0, high = delta0;
    for (;; window *= 4.0) {
        if (window > 0.1) throw RunTimeError{IllegalFunctionCall};
        const double bound = delta0 * (below ? 1.0 + window : 1.0 - window);
        const double at_bound = isotherm.pressure(bound);
        if (below ? at_bound > target : at_bound < target) {
            (below ? high : low) = bound;
            break;
        }
    }
    double delta = delta0;
    for (int round = 0; round < 100; ++round) {
        const double newton = delta - (pressure - target) / slope;
        if (slope > 0.0 && newton > low && newton < high) {
            if (std::fabs(newton - delta) <= 1e-9 * delta) return newton;
            delta = newton;
        } else {
            delta = (low + high) / 2.0;
            if (high - low <= 1e-15 * high) return delta;
        }
        std::tie(pressure, slope) = isotherm.pressure_and_slope(delta);
        (pressure < target ? low : high) = delta;
    }
    throw RunTimeError{IllegalFunctionCall};
}

}  // namespace

// The backward equations put a state in its subregion, each on one branch of the isotherm
// (liquid, vapour or beyond the critical point), and give its volume to within 1e-5 of the
// basic equation's; next to the critical point, in 3u to 3x, within 1e-3, and in 3y and 3z,
// where the isotherms are all but flat, within 2e-2. The basic equation's root is therefore
// the one in a narrow bracket around that estimate, which the isotherm's other branches do not
// reach: its liquid, unstable and vapour roots below the critical temperature lie far apart
// but within hundredths of a kelvin of the critical point, where they merge.
double region3_density(double p, double T) {
    const Side side = p <= CriticalPressure && T < CriticalTemperature && T < saturation_temperature(p)
                          ? Side::Liquid
                          : Side::Vapour;
    const char subregion = region3_subregion(p, T, side);
    const double window = subregion >= 'u' ? 2e-2 : 1e-4;
    const Region3Isotherm isotherm(T);
    const double delta0 = 1.0 / (region3_subregion_volume(subregion, p, T) * CriticalDensity);
    return region3_root(isotherm, isotherm.reduced(p), delta0, window) * CriticalDensity;
}

namespace {

// The density of region 2 or 5 from its Gibbs energy's first pressure derivative alone:
// v = R T / p (1 + pi gamma^r_pi), with pi gamma^r_pi the sum of n I pi^I y^J over the
// residual part's terms (highest exponents HighestI and HighestJ).
template <int HighestI, int HighestJ, std::size_t N>
double gas_density(const std::array<Term, N>& residual, double p, double T, double y) {
    const auto pi = powers<HighestI>(p), yj = powers<HighestJ>(y);  // p* is 1 MPa
    double sum = 0.0;
    for (const Term& t : residual) sum += t.n * t.I * pi[t.I] * yj[t.J];
    return p * 1000.0 / (GasConstant * T * (1.0 + sum));
}

}  // namespace

double steam_density(double p, double T) {
    if (T > Region5Temperature) return gas_density<3, 9>(Region5ResidualTerms, p, T, 1000.0 / T);
    if (T > Region3Temperature && p > b23_pressure(T)) return region3_density(p, T);
    return gas_density<24, 58>(Region2ResidualTerms, p, T, 540.0 / T - 0.5);
}

const std::array<double, 4> ViscosityH0{1.67752, 2.20462, 0.6366564, -0.241605};
const std::array<std::array<double, 7>, 6> ViscosityH1{{
    {5.20094e-1, 2.22531e-1, -2.81378e-1, 1.61913e-1, -3.25372e-2, 0.0, 0.0},
    {8.50895e-2, 9.99115e-1, -9.06851e-1, 2.57399e-1, 0.0, 0.0, 0.0},
    {-1.08374, 1.88797, -7.72479e-1, 0.0, 0.0, 0.0, 0.0},
    {-2.89555e-1, 1.26613, -4.89837e-1, 0.0, 6.98452e-2, 0.0, -4.35673e-3},
    {0.0, 0.0, -2.57040e-1, 0.0, 0.0, 8.72102e-3, 0.0},
    {0.0, 1.20573e-1, 0.0, 0.0, 0.0, 0.0, -5.93264e-4},
}};

double viscosity(double rho, double T) {
    const double Tbar = T / CriticalTemperature, rhobar = rho / CriticalDensity;
    // The dilute gas: sum of H0_i / Tbar^i, in powers of 1 / Tbar.
    const double inverse = 1.0 / Tbar;
    const auto& H0 = ViscosityH0;
    const double sum0 = H0[0] + inverse * (H0[1] + inverse * (H0[2] + inverse * H0[3]));
    const double mu0 = 100.0 * std::sqrt(Tbar) / sum0;

    // The finite density: H1_ij (1/Tbar - 1)^i (rhobar - 1)^j, each row in powers of y.
    const double x = inverse - 1.0, y = rhobar - 1.0;
    double sum1 = 0.0;
    for (auto row = ViscosityH1.rbegin(); row != ViscosityH1.rend(); ++row) {
        double inner = 0.0;
        for (auto h = row->rbegin(); h != row->rend(); ++h) inner = inner * y + *h;
        sum1 = sum1 * x + inner;
    }
    const double mu1 = std::exp(rhobar * sum1);
    return mu0 * mu1 * 1e-6;
}

}  // namespace tavlor::if97
