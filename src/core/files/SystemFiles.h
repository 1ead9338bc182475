// The few calls of the operating system that reading a file needs: POSIX on
// Linux, Win32 on Windows (one implementation in each of posix/ and
// windows/, chosen in CMake). Opening never blocks, whatever is at the path.
#pragma once

#include "core/files/FileText.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace files::system {

// An open file: a POSIX descriptor or a Win32 HANDLE.
using Handle = std::intptr_t;

struct OpenedFile {
    // Read when the file is open and regular; any other outcome leaves
    // nothing open.
    FileText::Outcome outcome = FileText::Outcome::Missing;
    std::uintmax_t size = 0;
    Handle handle = 0;
};

// The regular file at `path` (UTF-8), opened for reading.
OpenedFile OpenRegularFile(const std::string& path);

Handle StandardInput();

// The characters that end a folder's name in a path: "/", and on Windows
// "\\" too.
std::string_view PathSeparators();

// Reads at most bytes.size() bytes: how many it read, 0 at the end, -1 when
// the file cannot be read.
std::int64_t ReadSome(Handle handle, std::span<char> bytes);

void Close(Handle handle);

} // namespace files::system
