#pragma once

namespace quorvane {

// Hands the decimal and thousands separators of the user's regional settings (LANG, LC_NUMERIC,
// LC_ALL) to the number conversions. Called once at start-up, after the QApplication exists.
void ApplyRegionalSeparators();

}  // namespace quorvane
