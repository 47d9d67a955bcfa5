/*
 * Solves a circuit by choosing the steps its definition holds for a model and running them on a
 * record of values. Callers with loose values go through the same path: CalcCircuit1 and
 * CalcCircuit2 fill a temporary record, solve it and hand four results back through their
 * reference parameters. ForwardVoltage supplies the diode drop that terms read while the steps
 * run.
 */
#include "circuits/solver.h"

#include "circuits/circuit_definition.h"
#include "circuits/definitions/definitions.h"
#include "circuits/terms.h"

namespace circuits {

bool IsSimpleModel(int model) {
    return model == kModelIdeal || model == kModelPractical;
}

double ForwardVoltage(int model, std::string_view diode) {
    if (model == kModelIdeal) {
        return 0;
    }
    return diode == kSilicon ? 0.7 : 0.3;
}

namespace {

// The results of a record solved for the caller's own out-values: copied out also when a fault
// ends the solving, so that what was computed before it stays as the record has it.
class ResultsCopiedOut {
  public:
    // Loads the caller's present values first because the destructor writes all four back: a
    // result that no step stores, or that a fault prevents, thus returns to the caller as it came
    // in.
    ResultsCopiedOut(TCircuitValues& values, double& VD, double& VR, double& ID, double& IR)
        : values_(values), VD_(VD), VR_(VR), ID_(ID), IR_(IR) {
        values_.rVD = VD;
        values_.rVR = VR;
        values_.rID = ID;
        values_.rIR = IR;
    }
    ~ResultsCopiedOut() {
        VD_ = values_.rVD;
        VR_ = values_.rVR;
        ID_ = values_.rID;
        IR_ = values_.rIR;
    }
    ResultsCopiedOut(const ResultsCopiedOut&) = delete;
    ResultsCopiedOut& operator=(const ResultsCopiedOut&) = delete;

  private:
    TCircuitValues& values_;
    double& VD_;
    double& VR_;
    double& ID_;
    double& IR_;
};

}  // namespace

void CalcCircuit1(int model, std::string_view diode, double VS, double R, double RDyn, double& VD,
                  double& VR, double& ID, double& IR) {
    TCircuitValues values;
    values.rVS = VS;
    values.rR1 = R;
    values.rRDyn = RDyn;
    // Must be declared after the record it refers to, so that it is destroyed first and still
    // finds the results there. It has to be a named object: an unnamed temporary would copy back
    // before the solving starts.
    const ResultsCopiedOut results(values, VD, VR, ID, IR);
    CalcCircuit(SeriesDiodeCircuit(), model, diode, values);
}

void CalcCircuit2(int model, std::string_view diode, double VS, double R1, double R2, double RDyn,
                  double& VD, double& VR, double& ID, double& IR) {
    TCircuitValues values;
    values.rVS = VS;
    values.rR1 = R1;
    values.rR2 = R2;
    values.rRDyn = RDyn;
    const ResultsCopiedOut results(values, VD, VR, ID, IR);
    CalcCircuit(ParallelResistorCircuit(), model, diode, values);
}

void CalcCircuit(const CircuitDefinition& circuit, int model, std::string_view diode,
                 TCircuitValues& values) {
    RunSteps(StepsUnder(circuit, model), model, diode, values);
}

void CalcCircuit(int circuit, int model, std::string_view diode, TCircuitValues& values) {
    if (const CircuitDefinition* definition = FindCircuit(circuit)) {
        CalcCircuit(*definition, model, diode, values);
    }
}

}  // namespace circuits
