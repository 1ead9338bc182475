// Whether a compiled help file can be opened, asked before the help engine
// touches it. The engine's database layer opens whatever is at the path and
// blocks for good on a FIFO (and reads forever from a device); and a file it
// cannot read leaves a blank help window. So only a regular file that is
// readable and starts as a database is handed on, and anything else gets a
// reason that names what is wrong.
#pragma once

#include "gui/platform/FileChecks.h"

#include <QCoreApplication>
#include <QString>

class HelpFileCheck {
    Q_DECLARE_TR_FUNCTIONS(HelpFileCheck)

public:
    enum class Problem { None, Missing, NotReadable, NotRegular, Damaged };

    // Never blocks: the file is looked at first, and opened (without
    // waiting) only once it is known to be a regular file.
    static Problem Check(const QString& path);

    // The user's sentence for a problem; empty for None.
    static QString Reason(Problem problem);

    // A folder that must hold only regular files, `file` among them checked
    // as above: the help search index, which the search reads on a thread of
    // its own and the program waits for at exit. Anything but a folder in
    // the folder's place, or anything but a regular file in it, is NotRegular.
    static Problem CheckFolderWith(const QString& folder, const QString& file);

    // Check and Reason together.
    static QString ProblemWith(const QString& path) { return Reason(Check(path)); }

    // What the file system tells of a path, to see later whether the file
    // was rewritten, replaced, removed or had its permissions changed.
    using Stamp = FileStamp;
    static Stamp StampOf(const QString& path);
};
