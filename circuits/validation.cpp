#include "circuits/validation.h"

#include <string_view>

#include "circuits/arithmetic.h"
#include "circuits/number_text.h"
#include "circuits/subscript.h"

namespace circuits {

namespace {

// A box is converted at its point of the order and its field written at once, so a failure
// later on leaves the values read before it in the record.
void Read(const WindowAccess& window, std::string_view box, double& field) {
    field = TextToValue(window.Text(box));
}

// Only a value greater than 0 passes; the checked comparison turns a not-a-number into a fault.
bool NotPositive(double value) {
    return LessEqual(value, 0);
}

// The focus is on the box before the caller shows the message.
std::string Reject(WindowAccess& window, std::string_view box, std::string message) {
    window.SetFocus(box);
    return message;
}

std::string ValidateZener(TCircuitValues& v, WindowAccess& window) {
    v.rVS1 = v.rVS;
    Read(window, "edVS2", v.rVS2);
    if (NotPositive(v.rVS2)) {
        return Reject(window, "edVS2", "Maximum source voltage must be greater than 0");
    }
    if (GreaterEqual(v.rVS1, v.rVS2)) {
        return Reject(window, "edVS", "Minimum voltage must be less than maximum voltage");
    }
    Read(window, "edVLamp", v.rVL);
    Read(window, "edILamp", v.rIL);
    Read(window, "edIDVS1", v.rIZ1);
    if (NotPositive(v.rVL)) {
        return Reject(window, "edVLamp", "Lamp voltage must be greater than 0");
    }
    if (GreaterEqual(v.rVL, v.rVS1)) {
        return Reject(window, "edVLamp", "Lamp voltage must be less than minimum source voltage");
    }
    if (NotPositive(v.rIL)) {
        return Reject(window, "edILamp", "Lamp current must be greater than 0");
    }
    if (NotPositive(v.rIZ1)) {
        return Reject(window, "edIDVS1", "Zener diode current must be greater than 0");
    }
    return {};
}

std::string ValidateBreakdown(TCircuitValues& v, WindowAccess& window) {
    Read(window, "edVS2", v.rPIV);
    Read(window, "edID", v.rID);
    if (NotPositive(v.rPIV)) {
        return Reject(window, "edVS2", "Diode breakdown voltage must be greater than 0");
    }
    if (GreaterEqual(v.rPIV, v.rVS)) {
        return Reject(window, "edVS", "Diode breakdown voltage must be less than source voltage");
    }
    if (NotPositive(v.rID)) {
        return Reject(window, "edID", "Maximum circuit current must be greater than 0");
    }
    return {};
}

std::string ValidateResistances(int circuit, TCircuitValues& v, WindowAccess& window) {
    Read(window, "edR1", v.rR1);
    if (NotPositive(v.rR1)) {
        const std::string resistance =
            circuit == 2 ? WithSubscript("Resistance R1", '1') : "Limiting resistance R";
        return Reject(window, "edR1", resistance + " must be greater than 0");
    }
    if (circuit == 2) {
        Read(window, "edR2", v.rR2);
        if (NotPositive(v.rR2)) {
            return Reject(window, "edR2",
                          WithSubscript("Resistance R2 must be greater than 0", '2'));
        }
    }
    return {};
}

std::string ValidateCompleteModel(int circuit, TCircuitValues& v, WindowAccess& window) {
    if (circuit == 3) {
        Read(window, "edComplete", v.rIRev);
        if (NotPositive(v.rIRev)) {
            return Reject(window, "edComplete", "Diode reverse current must be greater than 0");
        }
    } else if (circuit == 1 || circuit == 2) {
        Read(window, "edComplete", v.rRDyn);
        if (NotPositive(v.rRDyn)) {
            return Reject(window, "edComplete",
                          "Diode dyn. forward resistance must be greater than 0");
        }
    }
    return {};
}

std::string ValidateDiodeCircuit(int circuit, int model, TCircuitValues& v, WindowAccess& window) {
    std::string message = ValidateResistances(circuit, v, window);
    if (message.empty() && model == kModelComplete) {
        message = ValidateCompleteModel(circuit, v, window);
    }
    return message;
}

}  // namespace

std::string ValidateValues(int circuit, int model, TCircuitValues& values, WindowAccess& window) {
    Read(window, "edVS", values.rVS);
    if (NotPositive(values.rVS)) {
        return Reject(window, "edVS",
                      circuit == 4 ? "Minimum source voltage must be greater than 0"
                                   : "Source voltage must be greater than 0");
    }
    switch (circuit) {
        case 1:
        case 2:
        case 3:
            return ValidateDiodeCircuit(circuit, model, values, window);
        case 4:
            return ValidateZener(values, window);
        case 5:
            return ValidateBreakdown(values, window);
        default:
            return {};
    }
}

}  // namespace circuits
