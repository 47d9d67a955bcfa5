// The settings menu: the diode model of circuits 1 to 3, the circuits "New exercise" may draw and
// the ranges it draws their values from, and the marking rule.
// The items are checkable but never flip their own mark (the design undoes Qt's flip before
// these handlers run), so each handler finds the mark as it was before the click and sets it.

#include <QAction>
#include <QMenu>
#include <array>
#include <cstddef>
#include <initializer_list>

#include "circuits/circuit_definition.h"
#include "diodes/fdiodes.h"
#include "shell/error_report.h"
#include "shell/value_ranges_choice.h"

// The three model items act as one choice. Only the description and the extra row of the
// complete model follow; the layout and the results on screen stay.
void TfDiodes::chooseModel(int model) {
    quorvane::RunGuarded(this, [this, model] {
        int item = circuits::kModelIdeal;
        for (QAction* modelItem :
             {mSettingsModelIdeal, mSettingsModelPractical, mSettingsModelComplete}) {
            modelItem->setChecked(item++ == model);
        }
        iModel = model;
        ShowDescription(iCircuit, iModel);
        updatePractise();
    });
}

// The two rules act as one choice. A verdict already shown stays as it was marked; the next
// "Answer" is marked by the new rule, and the score shows the tallies under it.
void TfDiodes::chooseMarkingRule(circuits::MarkingRule rule) {
    quorvane::RunGuarded(this, [this, rule] {
        mSettingsMarkingDesigned->setChecked(rule == circuits::MarkingRule::Designed);
        mSettingsMarkingRelative->setChecked(rule == circuits::MarkingRule::Relative);
        markingRule = rule;
        runScore.rule = rule;
        // An open solution window names the rule in force and shows the score under it; the
        // answers on it keep the rule they were marked by.
        if (fSolution.isVisible()) {
            fSolution.ShowSolution(solvedProblem, runScore);
        }
    });
}

void TfDiodes::toggleExerciseCircuit(int circuit, QAction* circuitItem) {
    quorvane::RunGuarded(this, [this, circuit, circuitItem] {
        circuitItem->setChecked(!circuitItem->isChecked());
        aExercises[static_cast<std::size_t>(circuit)] = circuitItem->isChecked();
        // The model menu serves the exercise circuits whose results depend on the model.
        if (circuits::UsesDiodeModels(*circuits::FindCircuit(circuit))) {
            const std::array<QAction*, circuits::kCircuitCount + 1> items = {nullptr,
                                                                             mSettingsCircuits1,
                                                                             mSettingsCircuits2,
                                                                             mSettingsCircuits3,
                                                                             mSettingsCircuits4,
                                                                             mSettingsCircuits5};
            bool anyChecked = false;
            for (int each = 1; each <= circuits::kCircuitCount; ++each) {
                anyChecked =
                    anyChecked || (circuits::UsesDiodeModels(*circuits::FindCircuit(each)) &&
                                   items[static_cast<std::size_t>(each)]->isChecked());
            }
            mSettingsModel->setEnabled(anyChecked);
        }
    });
}

void TfDiodes::mSettingsModelIdealClick() {
    chooseModel(circuits::kModelIdeal);
}

void TfDiodes::mSettingsModelPracticalClick() {
    chooseModel(circuits::kModelPractical);
}

void TfDiodes::mSettingsModelCompleteClick() {
    chooseModel(circuits::kModelComplete);
}

void TfDiodes::mSettingsCircuits1Click() {
    toggleExerciseCircuit(1, mSettingsCircuits1);
}

void TfDiodes::mSettingsCircuits2Click() {
    toggleExerciseCircuit(2, mSettingsCircuits2);
}

void TfDiodes::mSettingsCircuits3Click() {
    toggleExerciseCircuit(3, mSettingsCircuits3);
}

void TfDiodes::mSettingsCircuits4Click() {
    toggleExerciseCircuit(4, mSettingsCircuits4);
}

void TfDiodes::mSettingsCircuits5Click() {
    toggleExerciseCircuit(5, mSettingsCircuits5);
}

void TfDiodes::mSettingsMarkingDesignedClick() {
    chooseMarkingRule(circuits::MarkingRule::Designed);
}

void TfDiodes::mSettingsMarkingRelativeClick() {
    chooseMarkingRule(circuits::MarkingRule::Relative);
}

// The three value items act as one choice; the exercise on screen keeps the values it was drawn
// with, and the next one is drawn from the chosen ranges.
void TfDiodes::chooseValues(const circuits::RangeSet& ranges, QAction* valuesItem) {
    valueRanges = ranges;
    for (QAction* item : {mSettingsValuesDesigned, mSettingsValuesRealistic, mSettingsValuesFile}) {
        item->setChecked(item == valuesItem);
    }
}

void TfDiodes::mSettingsValuesDesignedClick() {
    quorvane::RunGuarded(
        this, [this] { chooseValues(circuits::DesignedRanges(), mSettingsValuesDesigned); });
}

void TfDiodes::mSettingsValuesRealisticClick() {
    quorvane::RunGuarded(
        this, [this] { chooseValues(circuits::RealisticRanges(), mSettingsValuesRealistic); });
}

// A file is read each time it is chosen, so a teacher's edit takes effect; a cancelled choice or
// a refused file leaves the set in force and its mark.
void TfDiodes::mSettingsValuesFileClick() {
    quorvane::RunGuarded(this, [this] {
        const QString fileName = quorvane::AskRangeFileName(this, askValuesFile);
        if (fileName.isEmpty()) {
            return;
        }
        if (auto ranges = quorvane::ReadChosenRangeFile(this, fileName, valueRanges)) {
            chooseValues(*ranges, mSettingsValuesFile);
        }
    });
}
