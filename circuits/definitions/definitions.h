#pragma once
// The program's circuits, one file each. A new circuit is a file here and a line in FindCircuit.

#include "circuits/circuit_definition.h"

namespace circuits {

const CircuitDefinition& SeriesDiodeCircuit();       // 1: forward-biased diode with R
const CircuitDefinition& ParallelResistorCircuit();  // 2: forward-biased diode, R2 parallel
const CircuitDefinition& ReverseDiodeCircuit();      // 3: reverse-biased diode with R
const CircuitDefinition& ZenerLampCircuit();         // 4: zener diode parallel to a lamp
const CircuitDefinition& BreakdownVoltageCircuit();  // 5: diode of given breakdown voltage

}  // namespace circuits
