// The program without a window: `htmlpallux --check [--json] FILE...`,
// `--help` and `--version`. main() asks first, before any toolkit starts, so
// that these need no display and cost an ordinary start nothing.
#pragma once

#include <cstdio>
#include <span>

// The program's arguments, its name first, as main() has them.
using Arguments = std::span<const char* const>;

// True when the arguments ask for the command line rather than the window.
bool WantsCommandLine(Arguments arguments);

// Does what the arguments ask, writing to `out` and `err`; the exit status.
// The table is in the language of the translations the application object
// has installed, English without one.
int RunCommandLine(Arguments arguments, std::FILE* out, std::FILE* err);
