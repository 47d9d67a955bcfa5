#pragma once
// The rows of the main window's value grid and the designed places of each circuit's quantities
// in it: one table per circuit, read by the window's design (where each control is created) and by
// the layout routines (where it stands for the circuit). What a quantity is called, in which unit,
// and whether it is given or asked for, the circuit's definition says.

#include <span>
#include <string_view>

// A row is named by the top of its edit boxes.
inline constexpr int kRow168 = 168;
inline constexpr int kRow208 = 208;
inline constexpr int kRow248 = 248;
inline constexpr int kRow288 = 288;
inline constexpr int kRow325 = 325;

// The labels of a row stand this much lower than its edit boxes.
inline constexpr int kLabelDrop = 4;

namespace circuits {
struct CircuitDefinition;
struct Quantity;
}  // namespace circuits

enum class GridHalf { Left, Right };

// Where a quantity of the circuit stands, named by its edit box, and whether its label is bold.
struct GridPlace {
    std::string_view box;
    GridHalf half;
    int row;
    bool bold;
};

// A move in the tab sequence that a circuit's layout makes, in its order; a conditional one only
// when the box is a tab stop in the layout.
struct TabMove {
    std::string_view box;
    int position;
    bool onlyTabStop;
};

struct CircuitGrid {
    std::span<const GridPlace> places;  // the complete model's row included
    bool showsMaterial;                 // the material stands beside the diode of the picture
    int materialLeft;
    int materialTop;
    std::span<const TabMove> tabMoves;
    // Under the complete model the box of the complete model's value is given, also where the
    // circuit hides it; a layout under another model leaves that box as it was.
    bool completeBoxGiven;
};

// The grid of circuit 1..5.
const CircuitGrid& GridOfCircuit(int circuit);
// The place of the box in the circuit's grid, or nullptr.
const GridPlace* PlaceInGrid(const CircuitGrid& grid, std::string_view box);

// The box of the circuit's first result in reading order (top row first, left half before right),
// where an exercise's answering begins.
std::string_view FirstResultBox(const circuits::CircuitDefinition& circuit,
                                const CircuitGrid& grid);

// The quantity of the circuit shown in the box, given or result, or nullptr.
const circuits::Quantity* QuantityInBox(const circuits::CircuitDefinition& circuit,
                                        std::string_view box);
