#pragma once
// The program's version, as the build gives it (the project's version in the top
// CMakeLists.txt): the About box and `quorvane --version` show it, and the package carries it.

#include <QString>

namespace quorvane {

QString ProgramVersion();

}  // namespace quorvane
