#include "gui/widgets/GuardedSettings.h"

#include <QByteArray>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>
#include <sys/stat.h>

namespace {

constexpr QLatin1StringView kFolder("/htmlpallux/");
constexpr QLatin1StringView kLockSuffix(".lock");

// stat() follows a symlink, so a link is judged by what it points at. A path
// that does not exist, or a link that points nowhere, is fine: saving creates
// a regular file there. One that cannot even be looked at (a folder on the
// way that may not be entered) QSettings cannot open either, and finds so at
// once.
bool RegularOrAbsent(const QString& path, struct stat& status) {
    const QByteArray native = QFile::encodeName(path);
    if (::stat(native.constData(), &status) != 0) {
        status = {};
        return true;
    }
    return S_ISREG(status.st_mode);
}

} // namespace

QString GuardedSettings::PathInConfigFolder(QLatin1StringView name) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + kFolder + name;
}

GuardedSettings::Problem GuardedSettings::CheckPath(const QString& path, bool forWriting) {
    struct stat status = {};
    if (!RegularOrAbsent(path, status)) {
        return Problem::NotRegular;
    }
    if (status.st_size > kMostBytes) {
        return Problem::TooLarge;
    }
    if (forWriting) {
        struct stat lockStatus = {};
        if (!RegularOrAbsent(path + kLockSuffix, lockStatus)) {
            return Problem::LockNotRegular;
        }
    }
    return Problem::None;
}

const char* GuardedSettings::Reason(Problem problem) {
    switch (problem) {
    case Problem::None:
        return "";
    case Problem::NotRegular:
        return "is not a regular file";
    case Problem::TooLarge:
        return "is larger than 1 MB";
    case Problem::LockNotRegular:
        return "cannot be locked: its lock file is not a regular file";
    case Problem::LockBusy:
        return "cannot be locked: its lock file is held, or is stale and cannot be removed";
    }
    return "";
}

bool GuardedSettings::Usable(bool forWriting) {
    Problem problem = CheckPath(path_, forWriting);
    if (problem == Problem::None && forWriting) {
        // QSettings waits for its lock without end. Take it here first, for a
        // bounded time; a stale lock is removed on the way when it can be.
        // Let go at once: QSettings takes it again a moment later.
        QLockFile lock(path_ + kLockSuffix);
        if (lock.tryLock(kLockWaitMilliseconds)) {
            lock.unlock();
        } else if (lock.error() == QLockFile::LockFailedError) {
            // Held past the wait, or stale and not removable. Any other
            // failure (no folder yet, no right to create the lock) QSettings
            // meets at once by itself, and does not wait on.
            problem = Problem::LockBusy;
        }
    }
    if (problem == Problem::None) {
        return true;
    }
    if (!warned_) {
        warned_ = true;
        qWarning("settings in %s skipped: the file %s", qPrintable(path_), Reason(problem));
    }
    return false;
}

std::unique_ptr<const QSettings> GuardedSettings::ForReading() {
    if (!Usable(false)) {
        return nullptr;
    }
    return std::make_unique<const QSettings>(path_, QSettings::IniFormat);
}

std::unique_ptr<QSettings> GuardedSettings::ForWriting() {
    if (!Usable(true)) {
        return nullptr;
    }
    return std::make_unique<QSettings>(path_, QSettings::IniFormat);
}
