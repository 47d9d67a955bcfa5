/*
 * Gives tests direct pointers to the dialog's child controls. The constructor first makes the
 * dialog build them and then looks each one up by its object name and widget type, so tests need
 * no access to the dialog's own control members. The pointers are set once, at construction, and
 * circuitButton maps a circuit number to its radio button.
 */
#pragma once
// The controls of the selection dialog, found by their names; the dialog builds them first.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "data/fdata.h"
#include "tests/support/named_control.h"

struct FDataControls {
    explicit FDataControls(TfData& fData) {
        // Must come before the lookups: a dialog that has never been shown has no child widgets to
        // find.
        fData.EnsureControls();
        Label1 = NamedControl<QLabel>(fData, "Label1");
        Label2 = NamedControl<QLabel>(fData, "Label2");
        Label3 = NamedControl<QLabel>(fData, "Label3");
        laDiodeMaterial = NamedControl<QLabel>(fData, "laDiodeMaterial");
        laDiodePIV = NamedControl<QLabel>(fData, "laDiodePIV");
        rbCircuit1 = NamedControl<QRadioButton>(fData, "rbCircuit1");
        rbCircuit2 = NamedControl<QRadioButton>(fData, "rbCircuit2");
        rbCircuit3 = NamedControl<QRadioButton>(fData, "rbCircuit3");
        rbCircuit5 = NamedControl<QRadioButton>(fData, "rbCircuit5");
        rbCircuit4 = NamedControl<QRadioButton>(fData, "rbCircuit4");
        cobDiodeType = NamedControl<QComboBox>(fData, "cobDiodeType");
        cobDiodeMaterial = NamedControl<QComboBox>(fData, "cobDiodeMaterial");
        cobDiodePIV = NamedControl<QComboBox>(fData, "cobDiodePIV");
        edDiodeType = NamedControl<QLineEdit>(fData, "edDiodeType");
        edDiodePIV = NamedControl<QLineEdit>(fData, "edDiodePIV");
        btSelect = NamedControl<QPushButton>(fData, "btSelect");
        btCancel = NamedControl<QPushButton>(fData, "btCancel");
    }

    // Circuit 1 to 5.
    QRadioButton* circuitButton(int circuit) const {
        // In circuit order, unlike the members, where 5 stands before 4; circuit 4 gives index 3
        // and so rbCircuit4.
        QRadioButton* const buttons[] = {rbCircuit1, rbCircuit2, rbCircuit3, rbCircuit4,
                                         rbCircuit5};
        return buttons[circuit - 1];
    }

    // The dialog is the parent of these controls and deletes them, so an FDataControls must not be
    // used after its dialog is gone.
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
};
