#include "circuits/quantity_captions.h"

#include <array>
#include <utility>

#include "circuits/subscript.h"

namespace circuits {

namespace {

struct CaptionRow {
    std::string_view quantity;
    int circuit;  // 0: every circuit without a row of its own for the quantity
    std::string_view caption;
    char subscript;  // the digit written lowered, or 0
};

// Rows of one circuit come before the row for every other circuit.
constexpr std::array<CaptionRow, 25> kCaptions = {{
    {"VS", 0, "Source voltage VS", 0},
    {"R", 4, "Resistance R", 0},
    {"R", 5, "Min. resistance R", 0},
    {"R", 0, "Limiting resistance R", 0},
    {"R1", 0, "Resistance R1", '1'},
    {"R2", 0, "Resistance R2", '2'},
    {"RDyn", 0, "Diode dyn. forw. resistance", 0},
    {"IRev", 0, "Diode reverse current", 0},
    {"VS1", 0, "Min. source voltage VS1", '1'},
    {"VS2", 0, "Max. source voltage VS2", '2'},
    {"VL", 0, "Lamp voltage VL", 0},
    {"IL", 0, "Lamp current IL", 0},
    {"IZ1", 0, "Diode current IZ (VS=VS1)", '1'},
    {"IT1", 0, "Total current IT (VS=VS1)", '1'},
    {"PZ", 0, "Diode power PZ", 0},
    {"IZ2", 0, "Diode current IZ (VS=VS2)", '2'},
    {"IT2", 0, "Total current IT (VS=VS2)", '2'},
    {"PIV", 0, "Breakdown voltage VD", 0},
    {"IMax", 0, "Max. circuit current", 0},
    {"VD", 0, "Diode voltage VD", 0},
    {"VR", 2, "Resistance voltage VR1", '1'},
    {"VR", 0, "Resistance voltage VR", 0},
    {"ID", 0, "Diode current ID", 0},
    {"IR", 2, "Resistance current IR1", '1'},
    {"IR", 0, "Resistance current IR", 0},
}};

const CaptionRow* RowOf(int circuit, std::string_view quantity) {
    for (const CaptionRow& row : kCaptions) {
        if (row.quantity == quantity && (row.circuit == circuit || row.circuit == 0)) {
            return &row;
        }
    }
    return nullptr;
}

// The window's labels of these leave the symbol out for want of room; a sheet has the room.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kSheetCaptions = {{
    {"RDyn", "Dynamic forward resistance RDyn"},
    {"IRev", "Reverse current IRev"},
    {"IMax", "Max. circuit current IMax"},
}};

}  // namespace

std::string SheetCaption(int circuit, std::string_view quantity) {
    for (const auto& [symbol, caption] : kSheetCaptions) {
        if (symbol == quantity) {
            return std::string(caption);
        }
    }
    return QuantityCaption(circuit, quantity);
}

std::string QuantityCaption(int circuit, std::string_view quantity) {
    const CaptionRow* row = RowOf(circuit, quantity);
    return row != nullptr ? WithSubscript(std::string(row->caption), row->subscript)
                          : std::string();
}

std::string QuantitySymbol(int circuit, std::string_view quantity) {
    const CaptionRow* row = RowOf(circuit, quantity);
    if (row != nullptr) {
        // A symbol is the caption's last word when it begins with the quantity's letter: "Diode
        // voltage VD", not "Breakdown voltage VD" for PIV, nor "(VS=VS1)" or "resistance".
        const std::string_view caption = row->caption;
        const std::string_view last = caption.substr(caption.rfind(' ') + 1);
        if (!last.empty() && last.front() == quantity.front() &&
            last.find('(') == std::string_view::npos) {
            return std::string(last);
        }
    }
    return std::string(quantity);
}

}  // namespace circuits
