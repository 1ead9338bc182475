// Reading a page or style sheet from a file as a paste is read: bounded in
// size and time, and only from a regular file, so that a pipe, a device or a
// folder given by mistake neither hangs the program nor floods it.
#pragma once

#include "core/read/PageRead.h"

#include <chrono>
#include <cstddef>
#include <string>

namespace files {

// As much as a paste may bring.
inline constexpr std::size_t kFileMostBytes = std::size_t{64} << 20;
// A regular file on a slow network share still answers within this, or is
// given up.
inline constexpr std::chrono::milliseconds kFileMostTime{3000};

struct FileText {
    enum class Outcome {
        Read,
        Missing,
        NotReadable,
        NotRegular, // a folder, pipe, device or socket
        TooBig,     // over the bound; nothing of it is kept
        TooSlow,    // not read to its end within the time bound
    };
    Outcome outcome = Outcome::Missing;
    std::string text;
};

// The whole file at `path`, when it is a regular file of at most `mostBytes`.
FileText ReadFileText(const std::string& path, std::size_t mostBytes = kFileMostBytes,
                      std::chrono::milliseconds mostTime = kFileMostTime);

// Standard input, to its end, bounded in size alone: the user chose to give
// it, and it may well be a pipe.
FileText ReadStandardInput(std::size_t mostBytes = kFileMostBytes);

// Reads the sheets a file links by a relative address, from beside `linkingFile`
// (or from the working folder, for standard input: pass an empty path), each
// the bounded way ReadFileText does. Absolute paths and any address with a
// scheme or host (http:, file:, //host) are never read: nothing is fetched,
// and the reader names them.
reader::SheetLoader LocalSheetLoader(const std::string& linkingFile);

} // namespace files
