/*
 * Holds fixed tables of where the value boxes of circuits 1 to 5 stand, and answers look-ups in
 * them. A caller fetches the grid by circuit number and passes it on to PlaceInGrid, or with the
 * circuit's definition to FirstResultBox. Grids and definitions share no index: they are joined by
 * the name of the edit box alone, so a name must be spelled alike in both. The look-ups hand out
 * pointers and views rather than copies.
 */
#include "diodes/value_grid.h"

#include <utility>

#include <array>

#include "circuits/circuit_definition.h"

namespace {

using enum GridHalf;

// Circuits 1 and 3 share this table through kGrids, so a place changed here moves in both.
constexpr std::array<GridPlace, 7> kSeriesDiode = {{
    {"edVS", Left, kRow168, false},
    {"edR1", Left, kRow208, false},
    {"edComplete", Left, kRow248, false},
    {"edVD", Left, kRow288, true},
    {"edVR", Right, kRow288, false},
    {"edID", Left, kRow325, true},
    {"edIR", Right, kRow325, false},
}};

constexpr std::array<GridPlace, 8> kParallelResistor = {{
    {"edVS", Left, kRow168, false},
    {"edR1", Left, kRow208, false},
    {"edR2", Right, kRow208, false},
    {"edComplete", Left, kRow248, false},
    {"edVD", Left, kRow288, true},
    {"edVR", Right, kRow288, false},
    {"edID", Left, kRow325, true},
    {"edIR", Right, kRow325, false},
}};

constexpr std::array<GridPlace, 10> kZenerLamp = {{
    {"edVS", Left, kRow168, false},
    {"edVS2", Right, kRow168, false},
    {"edVLamp", Left, kRow208, false},
    {"edILamp", Right, kRow208, false},
    {"edIDVS1", Left, kRow248, false},
    {"edITVS1", Right, kRow248, false},
    {"edR1", Left, kRow288, true},
    {"edPZ", Right, kRow288, true},
    {"edID", Left, kRow325, false},
    {"edIR", Right, kRow325, false},
}};

// No place is listed for edComplete, so PlaceInGrid returns nullptr for it although the grid sets
// completeBoxGiven.
constexpr std::array<GridPlace, 6> kBreakdownVoltage = {{
    {"edVS", Left, kRow168, false},
    {"edVS2", Right, kRow168, false},
    {"edID", Left, kRow208, false},
    {"edVD", Left, kRow288, false},
    {"edVR", Right, kRow288, false},
    {"edR1", Left, kRow325, true},
}};

// The resistance is typed third in every circuit that gives it.
constexpr std::array<TabMove, 1> kResistanceThird = {{{"edR1", 2, false}}};
// The maximum current is typed after the breakdown voltage, and the resistance found is answered
// last.
constexpr std::array<TabMove, 3> kBreakdownTabMoves = {{
    {"edR1", 2, false},
    {"edID", 5, true},
    {"edR1", 10, true},
}};

// The material stands beside the diode; circuit 2 draws its diode further right and higher. The
// breakdown circuit hides the complete model's box but makes it a given box all the same.
constexpr std::array<CircuitGrid, 6> kGrids = {{
    {},
    {kSeriesDiode, true, 305, 264, kResistanceThird, true},
    {kParallelResistor, true, 350, 257, kResistanceThird, true},
    {kSeriesDiode, true, 305, 264, kResistanceThird, true},
    {kZenerLamp, false, 0, 0, {}, false},
    {kBreakdownVoltage, true, 305, 264, kBreakdownTabMoves, true},
}};

}  // namespace

const CircuitGrid& GridOfCircuit(int circuit) {
    // Entry 0 is an empty grid, which lets the circuit number serve as the index. From 6 up, at()
    // throws std::out_of_range; a negative number becomes a huge index and throws too.
    return kGrids.at(static_cast<std::size_t>(circuit));
}

const GridPlace* PlaceInGrid(const CircuitGrid& grid, std::string_view box) {
    for (const GridPlace& place : grid.places) {
        if (place.box == box) {
            return &place;
        }
    }
    return nullptr;
}

std::string_view FirstResultBox(const circuits::CircuitDefinition& circuit,
                                const CircuitGrid& grid) {
    const GridPlace* first = nullptr;
    for (const circuits::Quantity& result : circuit.results) {
        const GridPlace* place = PlaceInGrid(grid, result.sheet.box);
        // Pairs compare the row first and the half second, with Left below Right. Of edVR (288,
        // Right), edID (325, Left) and edVD (288, Left), edVD wins. A result without a place in
        // this grid is passed over.
        if (place != nullptr && (first == nullptr || std::pair(place->row, place->half) <
                                                         std::pair(first->row, first->half))) {
            first = place;
        }
    }
    return first != nullptr ? first->box : std::string_view();
}

const circuits::Quantity* QuantityInBox(const circuits::CircuitDefinition& circuit,
                                        std::string_view box) {
    // The given quantities are searched first, so they win if a box is named in both lists. The
    // pointer returned leads into the circuit's own vectors and lasts only as long as their
    // elements stay put.
    for (const std::vector<circuits::Quantity>* list : {&circuit.given, &circuit.results}) {
        for (const circuits::Quantity& quantity : *list) {
            if (quantity.sheet.box == box) {
                return &quantity;
            }
        }
    }
    return nullptr;
}
