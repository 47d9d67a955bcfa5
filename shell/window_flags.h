#pragma once
// The borders of the designed windows.

#include <Qt>

namespace quorvane {

// Sizeable, with the system menu, minimise and close, but no maximise button.
inline constexpr Qt::WindowFlags kWindowWithoutMaximise =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

// A dialog border with a caption and no title-bar button at all: without WindowSystemMenuHint,
// WindowMinMaxButtonsHint and WindowCloseButtonHint the dialog's own buttons are the only way to
// close it.
inline constexpr Qt::WindowFlags kDialogWithoutTitleBarButtons =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

}  // namespace quorvane
