// Circuit 4: a zener diode parallel to a lamp, fed through R from a source between VS1 and VS2.

#include <algorithm>
#include <utility>

#include "circuits/definitions/definitions.h"
#include "circuits/definitions/shared_slips.h"
#include "circuits/solution_facts.h"

namespace circuits {

namespace {

// Ignores the facts: the wording is the same for every solution, and the voltages appear as
// placeholders.
Tokens Assumption(const SolutionFacts&) {
    return Words(
        "Assumption: the zener diode regulates, holding the lamp at {VL} at every source voltage "
        "from {VS1} to {VS2}.");
}

// Tells PickUntil in Make() whether its rule can be met at all, returning the reason if not and an
// empty string if so. It must state the same order as that rule. Only the largest VS2 and the
// smallest VL matter, since they leave the widest gap for VS1.
std::string NoOrderedVoltages(const CircuitRanges& ranges) {
    const auto vs1 = ranges.Values("VS1");
    const double vs2 = Largest(ranges.Values("VS2"));
    const double vl = Smallest(ranges.Values("VL"));
    // One and the same VS1 has to pass both tests. With VS1 from {5, 50}, VS2 at most 40 and VL at
    // least 10, 5 fails against VL and 50 against VS2, so the reason is returned. An empty VS1
    // range gives the reason too.
    if (std::none_of(vs1.begin(), vs1.end(), [&](double v) { return vs2 > v && vl < v; })) {
        return "no values meet VS2 > VS1 > VL";
    }
    return {};
}

CircuitDefinition Make() {
    using V = TCircuitValues;
    const Quantity VS1 =
        Quantity::Shown({"VS1", "edVS", &V::rVS1, "V", 1}, "Min. source voltage VS1", "VS1", '1')
            .Described("minimum source voltage")
            .DrawnFrom(20, 40, 1);
    // This range begins where VS1's ends, so both can be drawn as 40. VL and VS1 can likewise meet
    // at 20; the draw rule below rejects such ties.
    const Quantity VS2 =
        Quantity::Shown({"VS2", "edVS2", &V::rVS2, "V", 1}, "Max. source voltage VS2", "VS2", '2')
            .Described("maximum source voltage")
            .DrawnFrom(40, 75, 1);
    const Quantity VL = Quantity::Shown({"VL", "edVLamp", &V::rVL, "V", 1}, "Lamp voltage VL", "VL")
                            .Described("lamp voltage")
                            .DrawnFrom(10, 20, 1);
    const Quantity IL = Quantity::Shown({"IL", "edILamp", &V::rIL, "A", 1}, "Lamp current IL", "IL")
                            .Described("lamp current")
                            .DrawnFrom(1, 3, 0.1);
    const Quantity IZ1 = Quantity::Shown({"IZ1", "edIDVS1", &V::rIZ1, "A", 1},
                                         "Diode current IZ (VS=VS1)", "IZ1", '1')
                             .Described("zener current at {VS1}")
                             .DrawnFrom(0.5, 1.5, 0.1);
    // The quantities from here on are results: they get no DrawnFrom because the steps work them
    // out.
    const Quantity R = Quantity::Shown({"R", "edR1", &V::rR1, "Ω", 1}, "Resistance R", "R");
    const Quantity PZ = Quantity::Shown({"PZ", "edPZ", &V::rPZ, "W", 1}, "Diode power PZ", "PZ");
    const Quantity IT1 = Quantity::Shown({"IT1", "edITVS1", &V::rIT1, "A", 1},
                                         "Total current IT (VS=VS1)", "IT1", '1');
    const Quantity IZ2 =
        Quantity::Shown({"IZ2", "edID", &V::rIZ2, "A", 1}, "Diode current IZ (VS=VS2)", "IZ2", '2');
    const Quantity IT2 =
        Quantity::Shown({"IT2", "edIR", &V::rIT2, "A", 1}, "Total current IT (VS=VS2)", "IT2", '2');

    CircuitDefinition c;
    c.title = "Zener diode circuit";
    c.description =
        "Determination of a suitable resistance and a suitable zener diode in order to keep the "
        "voltage across a lamp constant and avoid diode burn out";
    c.picture = "d4.jpg";
    c.given = {VS1, VS2, VL, IL, IZ1};
    // comparisonOrder refers to positions in this list, where 3 is IZ2 and 4 is IT2; reordering
    // the results means changing it as well.
    c.results = {R, PZ, IT1, IZ2, IT2};
    // IT2 before IZ2: the total current is compared before the diode current it gives.
    c.comparisonOrder = {0, 1, 2, 4, 3};
    // The minimum source voltage is typed into the source voltage's box and checked as such
    // before it becomes VS1.
    c.checks = {
        Check::Read("edVS", &V::rVS),
        Check::Positive(&V::rVS, "edVS", "Minimum source voltage must be greater than 0"),
        Check::Copy(&V::rVS1, &V::rVS),
        Check::Read(VS2),
        Check::Positive(&V::rVS2, "edVS2", "Maximum source voltage must be greater than 0"),
        Check::Less(&V::rVS1, &V::rVS2, "edVS",
                    "Minimum voltage must be less than maximum voltage"),
        Check::Read(VL),
        Check::Read(IL),
        Check::Read(IZ1),
        Check::Positive(&V::rVL, "edVLamp", "Lamp voltage must be greater than 0"),
        Check::Less(&V::rVL, &V::rVS1, "edVLamp",
                    "Lamp voltage must be less than minimum source voltage"),
        Check::Positive(&V::rIL, "edILamp", "Lamp current must be greater than 0"),
        Check::Positive(&V::rIZ1, "edIDVS1", "Zener diode current must be greater than 0"),
    };
    // Each step reads results set above it, so the order is fixed. With VS1 = 20 V, VS2 = 40 V, VL
    // = 10 V, IL = 1 A and IZ1 = 1 A: IT1 = 2 A, R = 10 / 2 = 5 ohm, IT2 = 30 / 5 = 6 A, IZ2 = 5 A
    // and PZ = 50 W. The checks keep both divisors above 0: IL and IZ1 are positive, and VL is
    // less than VS1.
    c.simpleModelSteps = {
        IT1.Is(IL.AsTerm() + IZ1.AsTerm()).Titled("total current at {VS1}"),
        R.Is((VS1.AsTerm() - VL.AsTerm()) / IT1.AsTerm()).Titled("largest series resistance"),
        IT2.Is((VS2.AsTerm() - VL.AsTerm()) / R.AsTerm()).Titled("total current at {VS2}"),
        IZ2.Is(IT2.AsTerm() - IL.AsTerm()).Titled("zener current at {VS2}"),
        PZ.Is(VL.AsTerm() * IZ2.AsTerm()).Titled("zener power at {VS2}"),
    };
    c.assumption = Assumption;
    // Extra values for the explanation, not results the student enters; they read the solved R and
    // IT2. In the example above PR = 30 * 6 = 180 W and VSmin = 10 + 1 * 5 = 15 V, which is below
    // VS1 because R was sized to carry IZ1 on top of IL.
    c.explanationSteps = {
        Intermediate("PR", (VS2.AsTerm() - VL.AsTerm()) * IT2.AsTerm())
            .Titled("power in {R} at {VS2}"),
        // Below it R lets less than IL through: the zener current is gone and the lamp voltage
        // falls.
        Intermediate("VSmin", VL.AsTerm() + IL.AsTerm() * R.AsTerm())
            .Titled("source voltage below which the zener stops regulating"),
    };
    c.comparison = ModelComparison::ZenerRegulation;
    // R first, as the circuit is designed; every current and the power follow from it.
    c.workingOrder = {"R", "IT1", "IT2", "IZ2", "PZ"};
    // Pairs of a result and its source. IT1 follows from R here although the solver finds it
    // first: with R known, (VS1 - VL) / R gives the same current, 10 / 5 = 2 A in the example.
    c.followSources = {{"IT1", "R"}, {"IT2", "R"},  {"IZ2", "IT2"},
                       {"IZ2", "R"}, {"PZ", "IZ2"}, {"PZ", "R"}};
    using shared::WorkedSlip;
    // The current boxes of this circuit hold amperes with a factor of 1, so 2 A typed in mA is
    // read as 2000 A.
    const Term thousand = Term::Number(1000);
    // The number of milliamperes typed into a box that asks for A.
    Slip currentInMilliamperes =
        WorkedSlip("CurrentInMilliamperes", "The current was typed in mA where the box asks for A.",
                   {"IT1", "IZ2", "IT2"},
                   {IT1.Is(IT1.AsTerm() * thousand), IZ2.Is(IZ2.AsTerm() * thousand),
                    IT2.Is(IT2.AsTerm() * thousand)});
    // WorkedSlip does not set this flag, so it is set by hand before the slip is moved into the
    // list.
    currentInMilliamperes.inUnit = true;
    // With the example's values, IT1FromVS2 gives 6 A for 2 A, IZ2AsIT2 6 A for 5 A, and
    // PZFromTotalCurrent 60 W for 50 W. SourcesSwapped solves everything again with VS1 = 40 and
    // VS2 = 20: R = 15 ohm, and IZ2 turns negative at -0.33 A. IZ1ForgottenInR gives R = 10 ohm,
    // IT2 = 3 A, IZ2 = 2 A and PZ = 20 W; it leaves IT1 out because its steps do not change it.
    // SolvedAgain and SignTurned read c, so its results and steps must already be set.
    c.slips = {
        std::move(currentInMilliamperes),
        WorkedSlip("IT1FromVS2",
                   "{IT1} was computed from the maximum source voltage {VS2} instead of the "
                   "minimum {VS1}.",
                   {"IT1"}, {IT1.Is((VS2.AsTerm() - VL.AsTerm()) / R.AsTerm())}),
        WorkedSlip("IZ2AsIT2",
                   "The total current {IT2} was taken as the zener current {IZ2}: the lamp current "
                   "{IL} was not subtracted.",
                   {"IZ2"}, {IZ2.Is(IT2.AsTerm())}),
        WorkedSlip("PZFromTotalCurrent",
                   "{PZ} was computed from the total current {IT2} instead of the zener current "
                   "{IZ2}.",
                   {"PZ"}, {PZ.Is(VL.AsTerm() * IT2.AsTerm())}),
        WorkedSlip("PZFromCurrentAtVS1",
                   "{PZ} was computed from the zener current {IZ1} at {VS1} instead of {IZ2} at "
                   "{VS2}.",
                   {"PZ"}, {PZ.Is(VL.AsTerm() * IZ1.AsTerm())}),
        shared::SolvedAgain(
            c, "SourcesSwapped",
            "The minimum and the maximum source voltage {VS1} and {VS2} were swapped.",
            {Intermediate("VS1Swapped", VS1.AsTerm()), VS1.Is(VS2.AsTerm()),
             VS2.Is(Term::Intermediate("VS1Swapped"))}),
        // R from the lamp current alone; what follows from R is worked out from it.
        WorkedSlip("IZ1ForgottenInR",
                   "{R} was computed from the lamp current {IL} alone: the zener current {IZ1} was "
                   "forgotten.",
                   {"R", "PZ", "IZ2", "IT2"},
                   {R.Is((VS1.AsTerm() - VL.AsTerm()) / IL.AsTerm()),
                    IT2.Is((VS2.AsTerm() - VL.AsTerm()) / R.AsTerm()),
                    IZ2.Is(IT2.AsTerm() - IL.AsTerm()), PZ.Is(VL.AsTerm() * IZ2.AsTerm())}),
        WorkedSlip("PZFromVS2", "{PZ} was computed from {VS2} instead of the lamp voltage {VL}.",
                   {"PZ"}, {PZ.Is(VS2.AsTerm() * IZ2.AsTerm())}),
        WorkedSlip("IT1AsIZ1",
                   "The zener current {IZ1} was taken as the total current {IT1}: the lamp current "
                   "{IL} was not added.",
                   {"IT1"}, {IT1.Is(IZ1.AsTerm())}),
        shared::SignTurned(c),
    };
    // The lamp voltage stays below the minimum source voltage, and that below the maximum.
    c.draw = {
        DrawStep::PickUntil(
            {"VS1", "VS2", "VL"}, [](const V& v) { return v.rVS2 > v.rVS1 && v.rVS1 > v.rVL; },
            NoOrderedVoltages),
        DrawStep::Pick({"IL", "IZ1"}),
    };
    // Lets a range set turn down a finished draw by its zener power limit or its list of
    // resistors. MeetsZenerRules solves the drawn values first, so the example is rejected by a
    // limit below 50 W or by a list without 5 ohm, and the draw restarts from VS1, VS2 and VL.
    c.zenerPartRules = true;
    return Defined(std::move(c));
}

}  // namespace

const CircuitDefinition& ZenerLampCircuit() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const CircuitDefinition circuit = Make();
    return circuit;
}

}  // namespace circuits
