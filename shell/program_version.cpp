/*
 * QUORVANE_VERSION must be a string literal, because QStringLiteral builds the string at compile
 * time.
 */
#include "shell/program_version.h"

namespace quorvane {

QString ProgramVersion() {
    return QStringLiteral(QUORVANE_VERSION);
}

}  // namespace quorvane
