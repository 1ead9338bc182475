// A settings file that is read and written only while it is what a settings
// file should be. QSettings opens whatever sits at its path: a FIFO blocks it
// for good, a 200 MB file is read whole on every save, and its atomic save
// follows a symlink and replaces whatever is at the far end, a device node
// included when running as root. Its lock waits for ever on a lock file that
// is a folder or a FIFO, or on a stale one it cannot remove. So every read
// and every save looks first, with stat() alone, and skips a file that is not
// fit, with one warning per file and run; the program goes on with defaults.
//
// A save is checked too: when QSettings cannot write, the file system is
// asked why (a read-only folder, a full disk, ...), so that the user can be
// told. Each save holds a lock of this program's own around reading the file
// again and writing it, so that what another instance saved in between is
// not written over unseen.
#pragma once

#include <QLockFile>
#include <QSettings>
#include <QString>
#include <memory>

class GuardedSettings {
public:
    // The largest settings file read; ours are a few hundred bytes.
    static constexpr qint64 kMostBytes = qint64{1} << 20;
    // How long a save waits for the lock another instance holds.
    static constexpr int kLockWaitMilliseconds = 500;

    enum class Problem {
        None,
        NoConfigFolder, // the session names no configuration folder
        NotRegular,     // a FIFO, a folder, a device, or a symlink to one
        TooLarge,       // more than kMostBytes
        LockNotRegular, // the lock file is a folder, a FIFO, ...
        LockBusy,       // the lock could not be taken within the wait
        // From here on, found only when QSettings could not write.
        ReadOnlyFileSystem, // the folder is on a file system mounted read-only
        FolderReadOnly,     // the folder is ours, but not writable
        NoPermission,       // the folder is someone else's, and not writable for us
        FileReadOnly,       // the file itself is not writable
        DiskFull,           // no free block left for us
        NotWritten,         // QSettings failed, and the file system does not say why
        kFirstFoundBySaving = ReadOnlyFileSystem,
    };

    // A save in progress: the settings to change, read afresh from the file,
    // and the lock that keeps other instances from saving until Save().
    class Saving {
    public:
        [[nodiscard]] QSettings& Settings() { return *settings_; }

    private:
        friend class GuardedSettings;
        Saving(std::unique_ptr<QLockFile> lock, std::unique_ptr<QSettings> settings)
            : lock_(std::move(lock)), settings_(std::move(settings)) {}

        // Declared first, so the lock goes last.
        std::unique_ptr<QLockFile> lock_;
        std::unique_ptr<QSettings> settings_;
    };

    // The file `name` in the program's configuration folder (see
    // ProgramConfigFolder); empty when the session names none.
    static QString PathInConfigFolder(QLatin1StringView name);

    explicit GuardedSettings(QString path) : path_(std::move(path)) {}

    [[nodiscard]] const QString& Path() const { return path_; }

    // The settings to read from; nullptr when the file must not be opened
    // (told once). A missing file reads as empty settings.
    std::unique_ptr<const QSettings> ForReading();

    // A save begun: the settings to change, under the lock. nullptr when the
    // file or its locks must not be touched (told once); Failure() says why.
    std::unique_ptr<Saving> ForWriting();
    // Writes the changes and lets the lock go. False when they could not be
    // written (told once on the terminal); Failure() says why.
    bool Save(std::unique_ptr<Saving> saving);

    // Why the last save was refused or failed; None after one that worked.
    [[nodiscard]] Problem Failure() const { return failure_; }

    // What stat() says of the file, and of its lock when `forWriting`;
    // LockBusy is found only by trying the lock.
    static Problem CheckPath(const QString& path, bool forWriting);
    // Why the file is skipped, for the one warning on the terminal.
    static const char* Reason(Problem problem);
    // Why a file QSettings could not write was not written, as far as the
    // file system tells: the folder (or the nearest one that is there, when
    // it is still to be made), the file, the free space.
    static Problem WhyNotWritten(const QString& path);

private:
    bool Usable(bool forWriting);
    void Warn(Problem problem);

    QString path_;
    bool warned_ = false;
    Problem failure_ = Problem::None;
};
