/*
 * Fills the main window from a result sheet in two passes, unit labels first and then values, with
 * the circuit-number form merely looking up its sheet.
 */
#include "circuits/result_display.h"

#include <string>

#include "circuits/result_sheet.h"

namespace circuits {

namespace {

// The unit label beside a result box: "edID" has "laUID".
std::string UnitLabelOf(std::string_view box) {
    return "laU" + std::string(box.substr(2));
}

}  // namespace

void ShowResults(int circuit, const TCircuitValues& values, WindowAccess& window) {
    ShowResults(ResultSheet(circuit), values, window);
}

void ShowResults(std::span<const SheetEntry> sheet, const TCircuitValues& values,
                 WindowAccess& window) {
    // Labels get their own pass, so an overflow while computing a value below cannot leave one
    // unset.
    for (const SheetEntry& entry : sheet) {
        if (entry.scale != 1) {
            window.SetText(UnitLabelOf(entry.box), entry.unit);
        }
    }
    for (const SheetEntry& entry : sheet) {
        window.SetText(entry.box, ShownResult(entry, values));
    }
}

}  // namespace circuits
