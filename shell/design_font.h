#pragma once
// The face of the designed windows.

#include <QFont>

namespace quorvane {

// The character height of the design.
inline constexpr int kDesignFontPixels = 17;

// The base face at the design's character height, semi-condensed. The common sans faces of Linux
// desktops are wider than the face the windows were designed with: at the designed widths the
// longer captions would be cut off or run under the control beside them. A window sets it once;
// its controls inherit it.
QFont DesignFont(const QFont& base);

}  // namespace quorvane
