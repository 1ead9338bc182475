/*
 * Puts POSIX descriptors behind the Handle calls. OpenRegularFile hands out a descriptor only with
 * the outcome Read; the caller then reads until 0 or -1 and ends with Close.
 */
#include "core/files/SystemFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files::system {

OpenedFile OpenRegularFile(const std::string& path) {
    // O_NONBLOCK: a FIFO in the file's place opens at once rather than
    // waiting for a writer, and fstat() then names it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // ENOTDIR means a part of the path used as a folder is not one, so nothing can exist
        // there.
        return {errno == ENOENT || errno == ENOTDIR ? FileText::Outcome::Missing
                                                    : FileText::Outcome::NotReadable};
    }
    struct stat status = {};
    OpenedFile opened;
    // Asking the descriptor, not the path, ensures the file checked is the one read, even if the
    // path is replaced meanwhile.
    if (::fstat(fd, &status) != 0) {
        opened.outcome = FileText::Outcome::NotReadable;
    } else if (!S_ISREG(status.st_mode)) {
        opened.outcome = FileText::Outcome::NotRegular;
    } else {
        return {FileText::Outcome::Read, static_cast<std::uintmax_t>(status.st_size), fd};
    }
    ::close(fd);
    return opened;
}

Handle StandardInput() {
    return STDIN_FILENO;
}

std::string_view PathSeparators() {
    return "/";
}

std::int64_t ReadSome(Handle handle, std::span<char> bytes) {
    for (;;) {
        const ssize_t got = ::read(static_cast<int>(handle), bytes.data(), bytes.size());
        // A signal can interrupt a read before any byte arrives; that is retried, not reported as
        // a failure.
        if (got >= 0 || errno != EINTR) {
            return got;
        }
    }
}

void Close(Handle handle) {
    ::close(static_cast<int>(handle));
}

} // namespace files::system
