#include "gui/widgets/GuardedSettings.h"

#include "gui/platform/ConfigFolder.h"
#include "gui/platform/FileChecks.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr QLatin1StringView kLockSuffix(".lock");
// The lock a save holds from reading the file again to writing it. Not the
// one above: QSettings takes that one itself while it writes, and would wait
// for ever on a lock this process held.
constexpr QLatin1StringView kSavingLockSuffix(".saving.lock");

// A link is judged by what it points at. A path that does not exist, or a
// link that points nowhere, is fine: saving creates a regular file there.
// One that cannot even be looked at (a folder on the way that may not be
// entered) QSettings cannot open either, and finds so at once.
bool RegularOrAbsent(const PathFacts& facts) {
    return facts.kind == PathKind::Regular || facts.kind == PathKind::Absent ||
           facts.kind == PathKind::Unreachable;
}

// The folder that holds `path`, or the nearest one above it that is there.
QString NearestFolder(const QString& path) {
    QString folder = QFileInfo(path).absolutePath();
    while (!QFileInfo(folder).isDir() && !QDir(folder).isRoot()) {
        folder = QFileInfo(folder).absolutePath();
    }
    return folder;
}

} // namespace

QString GuardedSettings::PathInConfigFolder(QLatin1StringView name) {
    const QString folder = ProgramConfigFolder();
    return folder.isEmpty() ? QString() : folder + name;
}

GuardedSettings::Problem GuardedSettings::CheckPath(const QString& path, bool forWriting) {
    const PathFacts facts = LookAt(path);
    if (!RegularOrAbsent(facts)) {
        return Problem::NotRegular;
    }
    if (facts.size > kMostBytes) {
        return Problem::TooLarge;
    }
    if (forWriting) {
        for (const QLatin1StringView suffix : {kLockSuffix, kSavingLockSuffix}) {
            if (!RegularOrAbsent(LookAt(path + suffix))) {
                return Problem::LockNotRegular;
            }
        }
    }
    return Problem::None;
}

GuardedSettings::Problem GuardedSettings::WhyNotWritten(const QString& path) {
    switch (WhyNotWritable(NearestFolder(path), path)) {
    case WriteBlock::ReadOnlyFileSystem:
        return Problem::ReadOnlyFileSystem;
    case WriteBlock::FolderReadOnly:
        return Problem::FolderReadOnly;
    case WriteBlock::NoPermission:
        return Problem::NoPermission;
    case WriteBlock::FileReadOnly:
        return Problem::FileReadOnly;
    case WriteBlock::DiskFull:
        return Problem::DiskFull;
    case WriteBlock::None:
        break;
    }
    return Problem::NotWritten;
}

const char* GuardedSettings::Reason(Problem problem) {
    switch (problem) {
    case Problem::None:
        return "";
    case Problem::NoConfigFolder:
        return NoConfigFolderReason();
    case Problem::NotRegular:
        return "is not a regular file";
    case Problem::TooLarge:
        return "is larger than 1 MB";
    case Problem::LockNotRegular:
        return "cannot be locked: its lock file is not a regular file";
    case Problem::LockBusy:
        return "cannot be locked: its lock file is held, or is stale and cannot be removed";
    case Problem::ReadOnlyFileSystem:
        return "is in a folder on a read-only file system";
    case Problem::FolderReadOnly:
        return "is in a read-only folder";
    case Problem::NoPermission:
        return "is in a folder this user may not write to";
    case Problem::FileReadOnly:
        return "is read-only";
    case Problem::DiskFull:
        return "is on a full disk";
    case Problem::NotWritten:
        return "could not be written, and the system does not say why";
    }
    return "";
}

void GuardedSettings::Warn(Problem problem) {
    if (warned_) {
        return;
    }
    warned_ = true;
    if (problem == Problem::NoConfigFolder) {
        qWarning("settings not kept: %s", Reason(problem));
        return;
    }
    const bool saveFailed = problem >= Problem::kFirstFoundBySaving;
    qWarning("settings in %s %s: the file %s", qPrintable(path_),
             saveFailed ? "not saved" : "skipped", Reason(problem));
}

bool GuardedSettings::Usable(bool forWriting) {
    Problem problem = path_.isEmpty() ? Problem::NoConfigFolder : CheckPath(path_, forWriting);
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
    failure_ = problem;
    if (problem == Problem::None) {
        return true;
    }
    Warn(problem);
    return false;
}

std::unique_ptr<const QSettings> GuardedSettings::ForReading() {
    if (!Usable(false)) {
        return nullptr;
    }
    return std::make_unique<const QSettings>(path_, QSettings::IniFormat);
}

std::unique_ptr<GuardedSettings::Saving> GuardedSettings::ForWriting() {
    if (!Usable(true)) {
        return nullptr;
    }
    // The folder is made here rather than by QSettings, so that the saving
    // lock can go in it. Where neither can be made, the save goes on without
    // the lock and QSettings fails at once, to be told why below.
    QDir().mkpath(QFileInfo(path_).absolutePath());
    auto lock = std::make_unique<QLockFile>(path_ + kSavingLockSuffix);
    if (!lock->tryLock(kLockWaitMilliseconds)) {
        if (lock->error() == QLockFile::LockFailedError) {
            failure_ = Problem::LockBusy;
            Warn(failure_);
            return nullptr;
        }
        lock.reset();
    }
    // Made only now, under the lock: it reads the file as it is.
    return std::unique_ptr<Saving>(
        new Saving(std::move(lock), std::make_unique<QSettings>(path_, QSettings::IniFormat)));
}

bool GuardedSettings::Save(std::unique_ptr<Saving> saving) {
    QSettings& settings = saving->Settings();
    settings.sync();
    // A FormatError tells only that the old file did not read; the new one
    // is written all the same.
    failure_ = settings.status() == QSettings::AccessError ? WhyNotWritten(path_) : Problem::None;
    saving.reset(); // the settings, then the lock
    if (failure_ != Problem::None) {
        Warn(failure_);
    }
    return failure_ == Problem::None;
}
