#pragma once
// The face of the designed windows.

#include <QFont>

namespace quorvane {

// The character height of the design.
inline constexpr int kDesignFontPixels = 17;

// The width of the design face, in percent of the base face's. Semi-condensed (87) is still 1 to
// 5 pixels too wide for the selection dialog's designed rectangles ("Circuit:" needs 54.3 of its
// 53 pixels); 83 leaves every caption of the windows a pixel to spare.
inline constexpr int kDesignStretch = 83;

// The base face at the design's character height, narrowed to kDesignStretch. The common sans
// faces of Linux desktops are wider than the face the windows were designed with: at the designed
// widths the longer captions would be cut off or run under the control beside them. A window sets
// it once; its controls inherit it.
QFont DesignFont(const QFont& base);

}  // namespace quorvane
