#pragma once
// What the selection dialog shows of its choice, and what "Cancel" brings back of it.

#include <QString>
#include <array>
#include <iosfwd>

#include "tests/support/qstring_printer.h"

class TfData;

struct DialogState {
    std::array<bool, 5> circuits{};  // rbCircuit1 ... rbCircuit5 selected
    int iCircuit = 0;
    int type = 0;
    int material = 0;
    int pivItem = 0;
    bool typeList = false;  // cobDiodeType visible
    bool typeBox = false;   // edDiodeType visible
    bool materialLabel = false;
    bool materialList = false;
    bool pivLabel = false;
    bool pivList = false;
    bool pivBox = false;

    bool operator==(const DialogState&) const = default;
};

DialogState StateOf(TfData& fData);
void PrintTo(const DialogState& state, std::ostream* out);
