// Where the running program lies, as Windows names it: for the Windows
// entries that look beside themselves (the console entry for the window
// program, the start-up check for Qt's platform plugin).
#pragma once

#include <string>

namespace files::system {

// The running program's full path, however long.
std::wstring ProgramPath();

} // namespace files::system
