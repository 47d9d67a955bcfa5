#include "circuits/practise.h"

#include "circuits/arithmetic.h"
#include "circuits/number_text.h"
#include "circuits/result_sheet.h"
#include "circuits/solver.h"
#include "circuits/validation.h"

namespace circuits {

namespace {

// The window as the validation sees it, without its focus: a failed check would move the focus,
// and this only asks whether the givens would make an exercise.
class WithoutFocus : public WindowAccess {
  public:
    explicit WithoutFocus(const WindowAccess& window) : window_(window) {}
    std::string Text(std::string_view name) const override { return window_.Text(name); }
    void SetText(std::string_view, std::string_view) override {}
    void SetFocus(std::string_view) override {}

  private:
    const WindowAccess& window_;
};

}  // namespace

bool CanPractise(int circuit, int model, std::string_view diode, const TCircuitValues& values,
                 const WindowAccess& window) {
    if (!IsCircuitNumber(circuit)) {
        return false;
    }
    WithoutFocus copy(window);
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
