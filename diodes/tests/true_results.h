#pragma once
// The true results of the exercise on screen, in the boxes and the units in which "Calculation"
// shows them: the answers that an exercise marks right.

#include <QString>
#include <vector>

#include "circuits/number_text.h"
#include "circuits/solver.h"
#include "diodes/fdiodes.h"

namespace diodes_test {

struct Answer {
    QString box;
    double value;  // in the unit shown beside the box
};

inline std::vector<Answer> TrueResults(const TfDiodes& window) {
    circuits::TCircuitValues v = window.values;
    circuits::CalcCircuit(window.iCircuit, window.iModel, window.sDiode, v);
    switch (window.iCircuit) {
        case 4:
            return {{"edR1", v.rR1},
                    {"edPZ", v.rPZ},
                    {"edITVS1", v.rIT1},
                    {"edID", v.rIZ2},
                    {"edIR", v.rIT2}};
        case 5:
            return {{"edR1", v.rR1}, {"edVD", v.rVD}, {"edVR", v.rVR}};
        default:
            return {
                {"edVD", v.rVD}, {"edVR", v.rVR}, {"edID", v.rID * 1000}, {"edIR", v.rIR * 1000}};
    }
}

inline QString AsShown(double value) {
    return QString::fromStdString(circuits::ResultToText(value));
}

}  // namespace diodes_test
