#include "circuits/follow_through.h"

#include <array>

#include "circuits/arithmetic.h"
#include "circuits/solver.h"
#include "circuits/thevenin.h"

namespace circuits {

namespace {

using V = TCircuitValues;
using Order = std::array<std::string_view, 4>;

// Circuit 1: VD first (VF, or from the current under the complete model), the rest from it.
constexpr Order kSeriesOrder = {"VD", "VR", "ID", "IR"};
constexpr std::array<FollowFormula, 5> kSeries = {{
    {"VR", "VD", [](const V& v, double VD) { return Sub(v.rVS, VD); }},
    {"ID", "VD", [](const V& v, double VD) { return Div(Sub(v.rVS, VD), v.rR1); }},
    {"ID", "VR", [](const V& v, double VR) { return Div(VR, v.rR1); }},
    {"IR", "VR", [](const V& v, double VR) { return Div(VR, v.rR1); }},
    {"IR", "ID", [](const V&, double ID) { return ID; }},
}};

// Circuit 2: VD, then the current through R1 and the one that R2 takes past the diode.
constexpr std::array<FollowFormula, 5> kParallel = {{
    {"VR", "VD", [](const V& v, double VD) { return Sub(v.rVS, VD); }},
    {"ID", "VD",
     [](const V& v, double VD) { return Sub(Div(Sub(v.rVS, VD), v.rR1), Div(VD, v.rR2)); }},
    {"ID", "VR",
     [](const V& v, double VR) { return Sub(Div(VR, v.rR1), Div(Sub(v.rVS, VR), v.rR2)); }},
    {"IR", "VR", [](const V& v, double VR) { return Div(VR, v.rR1); }},
    {"IR", "VD", [](const V& v, double VD) { return Div(Sub(v.rVS, VD), v.rR1); }},
}};

// Circuit 3: the current first, then the voltage it drops across R, then the diode's.
constexpr Order kReverseOrder = {"ID", "IR", "VR", "VD"};
constexpr std::array<FollowFormula, 4> kReverse = {{
    {"IR", "ID", [](const V&, double ID) { return ID; }},
    {"VR", "IR", [](const V& v, double IR) { return Mul(v.rR1, IR); }},
    {"VR", "ID", [](const V& v, double ID) { return Mul(v.rR1, ID); }},
    {"VD", "VR", [](const V& v, double VR) { return Sub(v.rVS, VR); }},
}};

// Circuit 4: R first, as the circuit is designed; every current and the power follow from it.
constexpr std::array<std::string_view, 5> kZenerOrder = {"R", "IT1", "IT2", "IZ2", "PZ"};
constexpr std::array<FollowFormula, 6> kZener = {{
    {"IT1", "R", [](const V& v, double R) { return Div(Sub(v.rVS1, v.rVL), R); }},
    {"IT2", "R", [](const V& v, double R) { return Div(Sub(v.rVS2, v.rVL), R); }},
    {"IZ2", "IT2", [](const V& v, double IT2) { return Sub(IT2, v.rIL); }},
    {"IZ2", "R", [](const V& v, double R) { return Sub(Div(Sub(v.rVS2, v.rVL), R), v.rIL); }},
    {"PZ", "IZ2", [](const V& v, double IZ2) { return Mul(v.rVL, IZ2); }},
    {"PZ", "R",
     [](const V& v, double R) { return Mul(v.rVL, Sub(Div(Sub(v.rVS2, v.rVL), R), v.rIL)); }},
}};

// Circuit 5: the diode holds PIV, R drops the rest at the maximum current.
constexpr std::array<std::string_view, 3> kBreakdownOrder = {"VD", "VR", "R"};
constexpr std::array<FollowFormula, 3> kBreakdown = {{
    {"VR", "VD", [](const V& v, double VD) { return Sub(v.rVS, VD); }},
    {"R", "VR", [](const V& v, double VR) { return Div(VR, v.rID); }},
    {"R", "VD", [](const V& v, double VD) { return Div(Sub(v.rVS, VD), v.rID); }},
}};

}  // namespace

std::span<const std::string_view> WorkingOrder(int circuit) {
    switch (circuit) {
        case 1:
        case 2:
            return kSeriesOrder;
        case 3:
            return kReverseOrder;
        case 4:
            return kZenerOrder;
        case 5:
            return kBreakdownOrder;
        default:
            return {};
    }
}

std::span<const FollowFormula> FollowFormulas(int circuit) {
    switch (circuit) {
        case 1:
            return kSeries;
        case 2:
            return kParallel;
        case 3:
            return kReverse;
        case 4:
            return kZener;
        case 5:
            return kBreakdown;
        default:
            return {};
    }
}

std::optional<double> FollowedValue(const FollowFormula& formula, const TCircuitValues& values,
                                    double source) {
    try {
        return formula.value(values, source);
    } catch (const ArithmeticError&) {
        return std::nullopt;
    }
}

std::optional<TCircuitValues> ExactResults(int circuit, int model, std::string_view diode,
                                           const TCircuitValues& values) {
    if (circuit != 2 || model != kModelComplete) {
        return std::nullopt;
    }
    try {
        const TheveninSolution exact = SolveCircuit2Exact(
            values.rVS, values.rR1, values.rR2, ForwardVoltage(model, diode), values.rRDyn);
        TCircuitValues v = values;
        v.rVD = exact.VD;
        v.rVR = exact.VR;
        v.rID = exact.ID;
        v.rIR = exact.IR;
        return v;
    } catch (const ArithmeticError&) {
        return std::nullopt;
    }
}

}  // namespace circuits
