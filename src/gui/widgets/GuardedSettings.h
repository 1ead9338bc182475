// A settings file that is read and written only while it is what a settings
// file should be. QSettings opens whatever sits at its path: a FIFO blocks it
// for good, a 200 MB file is read whole on every save, and its atomic save
// follows a symlink and replaces whatever is at the far end, a device node
// included when running as root. Its lock waits for ever on a lock file that
// is a folder or a FIFO, or on a stale one it cannot remove. So every read
// and every save looks first, with stat() alone, and skips a file that is not
// fit, with one warning per file and run; the program goes on with defaults.
#pragma once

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
        NotRegular,     // a FIFO, a folder, a device, or a symlink to one
        TooLarge,       // more than kMostBytes
        LockNotRegular, // the lock file is a folder, a FIFO, ...
        LockBusy,       // the lock could not be taken within the wait
    };

    // The file `name` in the program's configuration folder
    // ($XDG_CONFIG_HOME/htmlpallux/).
    static QString PathInConfigFolder(QLatin1StringView name);

    explicit GuardedSettings(QString path) : path_(std::move(path)) {}

    [[nodiscard]] const QString& Path() const { return path_; }

    // The settings to read from; nullptr when the file must not be opened
    // (told once). A missing file reads as empty settings.
    std::unique_ptr<const QSettings> ForReading();

    // The settings to change; they are saved when the object goes or on
    // sync(). nullptr when the file or its lock must not be touched (told
    // once): the save is skipped.
    std::unique_ptr<QSettings> ForWriting();

    // What stat() says of the file, and of its lock when `forWriting`;
    // LockBusy is found only by trying the lock.
    static Problem CheckPath(const QString& path, bool forWriting);
    // Why the file is skipped, for the one warning on the terminal.
    static const char* Reason(Problem problem);

private:
    bool Usable(bool forWriting);

    QString path_;
    bool warned_ = false;
};
