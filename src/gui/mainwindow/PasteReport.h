// The message after a paste, a drop or a checked file: for each scheme found,
// each colour with the rule that set it (or the browser's default), what
// happened to it on the way, and what the reader noted about the text; or,
// where nothing colour-related was found, what was looked for.
#pragma once

#include "core/read/PageRead.h"

#include <QString>
#include <optional>

// Where the text came from, for the wording of a refusal.
enum class PasteOrigin { Clipboard, File };

// The message for `reading`; nullopt for what keeps today's messages or none:
// a whole BODY tag and the program's own outputs, and on the clipboard one
// colour, a colour with transparency and a partial BODY tag.
std::optional<QString> PasteReport(const reader::PageReading& reading, PasteOrigin origin);
