#include "shell/design_font.h"

namespace quorvane {

QFont DesignFont(const QFont& base) {
    QFont font = base;
    font.setPixelSize(kDesignFontPixels);
    font.setStretch(QFont::SemiCondensed);
    return font;
}

}  // namespace quorvane
