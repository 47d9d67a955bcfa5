#pragma once
// What the window shows for each circuit in each layout: the table of shown quantities with their
// captions, units, places and rules, the titles, pictures and model sentences, and the check of
// the window on screen against them.

#include <QString>
#include <vector>

class TfDiodes;

namespace diodes_test {

enum class Half { Left, Right };
enum class Rule { Given, Result };

// One shown quantity: its edit box, the caption and unit beside it, its place and its rule.
struct Cell {
    const char* edit;
    const char* caption;
    const char* unit;
    bool bold;
    int row;
    Half half;
    Rule rule;
};

// What the circuit shows under the model, the extra row of the complete model included.
std::vector<Cell> ExpectedCells(int circuit, int model);

// The layout that must be on screen.
struct ExpectedLayout {
    int circuit;
    bool calculation;  // the calculation layout, or else the exercise layout
    int model;
    QString diode;  // the material beside the diode (circuits other than 4)
    // The extra box of the complete model keeps the editability of the last layout made under
    // that model, so a model chosen later may show it either way; by default that of this layout.
    bool completeEditable;
};

ExpectedLayout Layout(int circuit, bool calculation, int model, const QString& diode);

// Checks with EXPECT_* everything the table says about the window's layout on screen.
void ExpectLayout(const TfDiodes& window, const ExpectedLayout& expected);

}  // namespace diodes_test
