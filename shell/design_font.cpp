/*
 * Copies the base font and overrides only its pixel size and stretch.
 */
#include "shell/design_font.h"

namespace quorvane {

QFont DesignFont(const QFont& base) {
    QFont font = base;
    font.setPixelSize(kDesignFontPixels);
    font.setStretch(kDesignStretch);
    return font;
}

}  // namespace quorvane
