/*
 * Passes the length along, because a string_view need not end in a NUL.
 */
#include "shell/utf8.h"

namespace quorvane {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace quorvane
