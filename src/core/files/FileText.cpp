#include "core/files/FileText.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace files {

namespace {

constexpr std::size_t kChunkBytes = std::size_t{1} << 16;

FileText Failed(FileText::Outcome outcome) {
    return {outcome, {}};
}

// Reads `fd` to its end into `text`, giving up past `mostBytes` or, when
// `deadline` is set, past it.
FileText::Outcome ReadToEnd(int fd, std::size_t mostBytes,
                            std::optional<std::chrono::steady_clock::time_point> deadline,
                            std::string& text) {
    std::array<char, kChunkBytes> chunk{};
    for (;;) {
        const ssize_t got = ::read(fd, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return FileText::Outcome::NotReadable;
        }
        if (got == 0) {
            return FileText::Outcome::Read;
        }
        if (text.size() + static_cast<std::size_t>(got) > mostBytes) {
            return FileText::Outcome::TooBig;
        }
        text.append(chunk.data(), static_cast<std::size_t>(got));
        if (deadline && std::chrono::steady_clock::now() > *deadline) {
            return FileText::Outcome::TooSlow;
        }
    }
}

FileText::Outcome OutcomeOfOpenError(int error) {
    return error == ENOENT || error == ENOTDIR ? FileText::Outcome::Missing
                                               : FileText::Outcome::NotReadable;
}

// A scheme ("https:", "data:") before any slash, or a host ("//cdn...").
bool IsRemoteAddress(std::string_view address) {
    if (address.starts_with("//")) {
        return true;
    }
    const std::size_t colon = address.find(':');
    return colon != std::string_view::npos && colon < address.find('/');
}

// The folder part of `path`, with its slash; empty for a bare name.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// %XX as the byte it stands for, as a browser decodes a file address;
// anything else, a stray % included, as written.
std::string PercentDecoded(std::string_view address) {
    const auto hexValue = [](char c) {
        return c >= '0' && c <= '9'   ? c - '0'
               : c >= 'a' && c <= 'f' ? c - 'a' + 10
               : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                      : -1;
    };
    std::string decoded;
    decoded.reserve(address.size());
    for (std::size_t i = 0; i < address.size(); ++i) {
        const int high =
            i + 2 < address.size() && address[i] == '%' ? hexValue(address[i + 1]) : -1;
        const int low = high >= 0 ? hexValue(address[i + 2]) : -1;
        if (low >= 0) {
            decoded += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            decoded += address[i];
        }
    }
    return decoded;
}

// The sheet at `address`, as written in the sheet at `linkingSheet`: a path
// from the first file's folder with its dot segments gone; empty when it
// names no file.
std::string SheetPath(std::string_view linkingSheet, std::string_view address) {
    const std::string decoded = PercentDecoded(address);
    if (decoded.find('\0') != std::string::npos) {
        return {};
    }
    const std::string path = std::filesystem::path(FolderOf(std::string(linkingSheet)) + decoded)
                                 .lexically_normal()
                                 .generic_string();
    return path == "." || path.ends_with('/') ? std::string() : path;
}

} // namespace

FileText ReadFileText(const std::string& path, std::size_t mostBytes,
                      std::chrono::milliseconds mostTime) {
    const auto deadline = std::chrono::steady_clock::now() + mostTime;
    // O_NONBLOCK: a FIFO in the file's place opens at once rather than
    // waiting for a writer, and fstat() then names it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return Failed(OutcomeOfOpenError(errno));
    }
    struct stat status = {};
    FileText result;
    if (::fstat(fd, &status) != 0) {
        result.outcome = FileText::Outcome::NotReadable;
    } else if (!S_ISREG(status.st_mode)) {
        result.outcome = FileText::Outcome::NotRegular;
    } else if (static_cast<std::uintmax_t>(status.st_size) > mostBytes) {
        result.outcome = FileText::Outcome::TooBig;
    } else {
        result.text.reserve(static_cast<std::size_t>(status.st_size));
        result.outcome = ReadToEnd(fd, mostBytes, deadline, result.text);
    }
    ::close(fd);
    if (result.outcome != FileText::Outcome::Read) {
        result.text.clear();
    }
    return result;
}

FileText ReadStandardInput(std::size_t mostBytes) {
    FileText result;
    result.outcome = ReadToEnd(STDIN_FILENO, mostBytes, std::nullopt, result.text);
    if (result.outcome != FileText::Outcome::Read) {
        result.text.clear();
    }
    return result;
}

reader::SheetLoader LocalSheetLoader(const std::string& linkingFile) {
    return [folder = FolderOf(linkingFile)](
               std::string_view address,
               std::string_view linkingSheet) -> std::optional<reader::LinkedSheet> {
        // What follows ? or # selects within the sheet, not which file it is.
        address = address.substr(0, std::min(address.find('?'), address.find('#')));
        if (address.empty() || address.starts_with('/') || IsRemoteAddress(address)) {
            return std::nullopt;
        }
        const std::string path = SheetPath(linkingSheet, address);
        if (path.empty()) {
            return std::nullopt;
        }
        FileText sheet = ReadFileText(folder + path);
        if (sheet.outcome != FileText::Outcome::Read) {
            return std::nullopt;
        }
        return reader::LinkedSheet{path, std::move(sheet.text)};
    };
}

} // namespace files
