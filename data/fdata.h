#pragma once
// The circuit selection dialog fData: the user picks one of the five circuits, a diode (a
// catalogue type or "Custom"), its material and, for circuit 5, its breakdown voltage (PIV).
//
// The main window asks for a choice with Choose(), which shows the dialog modally and hands back
// what "Select" chose. The dialog is created once and only shown and hidden, so its controls keep
// the last choice from one opening to the next. Each opening saves the state that "Cancel" (or
// Escape) brings back; "Select" checks a typed PIV before it closes the dialog.

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "shell/controls_on_first_use.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QShowEvent;

// What the user chose in an opening that "Select" closed.
struct CircuitChoice {
    std::int32_t circuit = 1;  // 1 to 5
    // "Si" or "Ge", the first two letters of the material; it means nothing for circuit 4.
    std::string diode;
    // Circuit 5 only: the breakdown voltage as the PIV box holds it, either the text of a list
    // item such as "  50 V" or a typed number greater than 0.
    std::string breakdownVoltage;
};

// The controls, their tab order and their handlers are built when the dialog is first shown.
class TfData : public quorvane::ControlsOnFirstUse<QDialog> {
    Q_OBJECT

  public:
    explicit TfData(QWidget* parent = nullptr);

    // Shows the dialog modally and waits until it closes: the choice when "Select" closed it,
    // nothing when "Cancel" (or Escape) did.
    std::optional<CircuitChoice> Choose();

    // Circuit of the radio button last selected, 1 to 5; used inside the dialog only.
    std::int32_t iCircuit = 1;
    // How the dialog was last closed: "select", "cancel", or empty before the first closing.
    QString sButton;

  public slots:
    // Escape, and a close request of the window system, act as the "Cancel" button.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* laDiodeMaterial = nullptr;
    QLabel* laDiodePIV = nullptr;
    QRadioButton* rbCircuit1 = nullptr;
    QRadioButton* rbCircuit2 = nullptr;
    QRadioButton* rbCircuit3 = nullptr;
    QRadioButton* rbCircuit5 = nullptr;
    QRadioButton* rbCircuit4 = nullptr;
    QComboBox* cobDiodeType = nullptr;
    QComboBox* cobDiodeMaterial = nullptr;
    QComboBox* cobDiodePIV = nullptr;
    QLineEdit* edDiodeType = nullptr;
    QLineEdit* edDiodePIV = nullptr;
    QPushButton* btSelect = nullptr;
    QPushButton* btCancel = nullptr;

    // The state at the last opening, which "Cancel" brings back.
    std::int32_t iSavedDiodeType = 0;
    std::int32_t iSavedDiodeMaterial = 0;
    std::int32_t iSavedDiodePIV = -1;      // -1: no PIV item selected
    std::array<bool, 6> aSavedCircuits{};  // index 1 to 5 = circuit number; 0 unused
    bool bSavedPIVLabel = false;
    bool bSavedPIVEdit = false;

    // The designed window and its controls (fdata_design.cpp).
    void buildControls() override;
    void createWindow();
    void createControls();
    void setTabOrderAsDesigned();
    void connectHandlers();

    void FormCreate();
    void FormActivate();
    void rbCircuit1Change();
    void rbCircuit2Change();
    void rbCircuit3Change();
    void rbCircuit4Change();
    void rbCircuit5Change();
    void cobDiodeTypeChange();
    void cobDiodeMaterialChange();
    void cobDiodePIVChange();
    void btSelectClick();
    void btCancelClick();

    void rbCircuitChange(std::int32_t circuit);
    void ShowDiodeControls(std::int32_t circuit);
    void SelectDiodePIV(std::int32_t typeIndex);
    double typedPIV();
    bool confirmPIV(const QString& question);
    void closeDialog();
    QRadioButton* circuitButton(std::int32_t circuit) const;
    CircuitChoice choice() const;
};
