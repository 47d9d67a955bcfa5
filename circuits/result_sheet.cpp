#include "circuits/result_sheet.h"

#include <array>

#include "circuits/arithmetic.h"
#include "circuits/number_text.h"

namespace circuits {

namespace {

using V = TCircuitValues;

constexpr std::array<SheetEntry, 4> kDiodeResults = {{
    {"VD", "edVD", &V::rVD, "V", 1},
    {"VR", "edVR", &V::rVR, "V", 1},
    {"ID", "edID", &V::rID, "mA", 1000},
    {"IR", "edIR", &V::rIR, "mA", 1000},
}};
constexpr std::array<std::size_t, 4> kDiodeComparisons = {0, 1, 2, 3};

constexpr std::array<SheetEntry, 5> kZenerResults = {{
    {"R", "edR1", &V::rR1, "Ω", 1},
    {"PZ", "edPZ", &V::rPZ, "W", 1},
    {"IT1", "edITVS1", &V::rIT1, "A", 1},
    {"IZ2", "edID", &V::rIZ2, "A", 1},
    {"IT2", "edIR", &V::rIT2, "A", 1},
}};
// IT2 before IZ2: the total current is compared before the diode current it gives.
constexpr std::array<std::size_t, 5> kZenerComparisons = {0, 1, 2, 4, 3};

constexpr std::array<SheetEntry, 3> kBreakdownResults = {{
    {"VD", "edVD", &V::rVD, "V", 1},
    {"VR", "edVR", &V::rVR, "V", 1},
    {"R", "edR1", &V::rR1, "Ω", 1},
}};
constexpr std::array<std::size_t, 3> kBreakdownComparisons = {2, 0, 1};

constexpr SheetEntry kVS = {"VS", "edVS", &V::rVS, "V", 1};
constexpr SheetEntry kRDyn = {"RDyn", "edComplete", &V::rRDyn, "Ω", 1};

constexpr std::array<SheetEntry, 3> kForwardGiven = {{
    kVS,
    {"R", "edR1", &V::rR1, "Ω", 1},
    kRDyn,
}};
constexpr std::array<SheetEntry, 4> kParallelGiven = {{
    kVS,
    {"R1", "edR1", &V::rR1, "Ω", 1},
    {"R2", "edR2", &V::rR2, "Ω", 1},
    kRDyn,
}};
// The reverse current is held in µA as typed, so its box shows the record value unscaled.
constexpr std::array<SheetEntry, 3> kReverseGiven = {{
    kVS,
    {"R", "edR1", &V::rR1, "Ω", 1},
    {"IRev", "edComplete", &V::rIRev, "µA", 1},
}};
constexpr std::array<SheetEntry, 5> kZenerGiven = {{
    {"VS1", "edVS", &V::rVS1, "V", 1},
    {"VS2", "edVS2", &V::rVS2, "V", 1},
    {"VL", "edVLamp", &V::rVL, "V", 1},
    {"IL", "edILamp", &V::rIL, "A", 1},
    {"IZ1", "edIDVS1", &V::rIZ1, "A", 1},
}};
constexpr std::array<SheetEntry, 3> kBreakdownGiven = {{
    kVS,
    {"PIV", "edVS2", &V::rPIV, "V", 1},
    {"IMax", "edID", &V::rID, "A", 1},
}};

// The complete model's value is the last given value of circuits 1 to 3.
std::span<const SheetEntry> WithoutCompleteValue(std::span<const SheetEntry> sheet, int model) {
    return model == kModelComplete ? sheet : sheet.first(sheet.size() - 1);
}

}  // namespace

std::span<const SheetEntry> ResultSheet(int circuit) {
    switch (circuit) {
        case 1:
        case 2:
        case 3:
            return kDiodeResults;
        case 4:
            return kZenerResults;
        case 5:
            return kBreakdownResults;
        default:
            return {};
    }
}

std::span<const std::size_t> ComparisonOrder(int circuit) {
    switch (circuit) {
        case 1:
        case 2:
        case 3:
            return kDiodeComparisons;
        case 4:
            return kZenerComparisons;
        case 5:
            return kBreakdownComparisons;
        default:
            return {};
    }
}

std::span<const SheetEntry> GivenSheet(int circuit, int model) {
    switch (circuit) {
        case 1:
            return WithoutCompleteValue(kForwardGiven, model);
        case 2:
            return WithoutCompleteValue(kParallelGiven, model);
        case 3:
            return WithoutCompleteValue(kReverseGiven, model);
        case 4:
            return kZenerGiven;
        case 5:
            return kBreakdownGiven;
        default:
            return {};
    }
}

double InBoxUnit(const SheetEntry& entry, double recordValue) {
    return entry.scale == 1 ? recordValue : Mul(recordValue, entry.scale);
}

double InRecordUnit(const SheetEntry& entry, double boxValue) {
    return entry.scale == 1 ? boxValue : Div(boxValue, entry.scale);
}

std::string ShownResult(const SheetEntry& entry, const TCircuitValues& values) {
    return ResultToText(InBoxUnit(entry, values.*entry.field));
}

}  // namespace circuits
