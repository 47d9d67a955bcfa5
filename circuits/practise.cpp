#include "circuits/practise.h"

#include "circuits/arithmetic.h"
#include "circuits/number_text.h"
#include "circuits/result_sheet.h"
#include "circuits/solver.h"
#include "circuits/text_window.h"
#include "circuits/validation.h"

namespace circuits {

bool CanPractise(int circuit, int model, std::string_view diode, const TCircuitValues& values,
                 const WindowAccess& window) {
    if (circuit < 1 || circuit > kCircuitCount) {
        return false;
    }
    TextWindow copy;
    for (const SheetEntry& entry : GivenSheet(circuit, model)) {
        copy.SetText(entry.box, window.Text(entry.box));
    }
    TCircuitValues record = values;
    try {
        if (!ValidateValues(circuit, model, record, copy).empty()) {
            return false;
        }
        CalcCircuit(circuit, model, diode, record);
    } catch (const ConversionError&) {
        return false;
    } catch (const ArithmeticError&) {
        return false;
    }
    return true;
}

}  // namespace circuits
