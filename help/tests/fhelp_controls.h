#pragma once
// The controls of the help window, found by their names; the window builds them first.

#include <QPlainTextEdit>
#include <QPushButton>

#include "help/fhelp.h"
#include "tests/support/named_control.h"

struct FHelpControls {
    explicit FHelpControls(TfHelp& fHelp) {
        fHelp.EnsureControls();
        edHelp = NamedControl<QPlainTextEdit>(fHelp, "edHelp");
        btClose = NamedControl<QPushButton>(fHelp, "btClose");
    }

    QPlainTextEdit* edHelp = nullptr;
    QPushButton* btClose = nullptr;
};
