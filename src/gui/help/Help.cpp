#include "gui/help/Help.h"

#include "core/help/HelpTopics.h"
#include "gui/help/HelpFileCheck.h"
#include "gui/help/HelpWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>

namespace {

// Where the compiled documents live, relative to the program: in the build
// tree and under any install prefix alike, bin/ and share/ are siblings.
constexpr QLatin1StringView kHelpFolderFromProgram("/../share/htmlpallux/help");

struct DocumentTitle {
    std::string_view file;
    const char* title;
};

constexpr std::array<DocumentTitle, 2> kTitles = {{
    {help::kProgramHelpFile, QT_TRANSLATE_NOOP("Help", "HTML Pallux Help")},
    {help::kStyleGuideFile, QT_TRANSLATE_NOOP("Help", "HTML Style Guide")},
}};

// The topic a control carries for F1, set where the control is built.
constexpr const char* kHelpTopicProperty = "helpTopic";

// What start-up records for every later help call.
QPointer<QWidget> helpOwner; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
QString applicationHelpFile; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

// The help layer is free functions, not a class; its texts share one
// translation context all the same.
struct Help {
    Q_DECLARE_TR_FUNCTIONS(Help)
};

QString TitleOf(const QString& bareName) {
    for (const DocumentTitle& row : kTitles) {
        if (bareName.toStdString() == row.file) {
            return Help::tr(row.title);
        }
    }
    return bareName;
}

void Complain(const QString& text) {
    QMessageBox::warning(helpOwner, Help::tr("HTML Pallux Help"), text);
}

// The open window of a document, opening it on first use; null (after telling
// the user why) when the document cannot be read.
HelpWindow* WindowFor(const QString& bareName) {
    if (helpOwner == nullptr) {
        return nullptr;
    }
    const QString windowName = QLatin1StringView("help:") + bareName;
    if (auto* open = helpOwner->findChild<HelpWindow*>(windowName, Qt::FindDirectChildrenOnly)) {
        if (!open->NeedsReopening()) {
            return open;
        }
        // Its files changed or broke while it was open: it gives way, and the
        // files are looked at afresh, as for the first call.
        open->hide();
        open->setObjectName(QString());
        open->deleteLater();
    }
    const QString collection =
        QString::fromStdString(help::CollectionFileFor(bareName.toStdString()));
    const QString path = collection.isEmpty() ? QString() : QDir(HelpFolder()).filePath(collection);
    QString reason;
    if (path.isEmpty()) {
        reason = Help::tr("It is not a help document of this program.");
    } else {
        reason = HelpFileCheck::ProblemWith(path);
    }
    if (reason.isEmpty()) {
        auto* window = new HelpWindow(helpOwner, bareName, path, TitleOf(bareName));
        window->setObjectName(windowName);
        if (window->Open()) {
            return window;
        }
        reason = window->ErrorText();
        delete window;
    }
    Complain(CouldNotOpenText(bareName, path.isEmpty() ? HelpFolder() : path, reason));
    return nullptr;
}

} // namespace

QString CouldNotOpenText(const QString& bareName, const QString& lookedFor, const QString& reason) {
    return Help::tr("The help document \"%1\" could not be opened.\n\n"
                    "It was looked for as:\n%2\n\n%3")
        .arg(bareName, QDir::toNativeSeparators(lookedFor), reason);
}

void RecordHelpOwner(QWidget* owner) {
    helpOwner = owner;
}

void SetApplicationHelpFile(const QString& bareName) {
    applicationHelpFile = bareName;
}

QString HelpFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + kHelpFolderFromProgram);
}

void ShowHelpTopics(const QString& helpFile) {
    if (HelpWindow* window = WindowFor(helpFile)) {
        window->ShowContents();
    }
}

void ShowHelpContext(int context) {
    HelpWindow* window = WindowFor(applicationHelpFile);
    if (window != nullptr && !window->ShowTopic(context)) {
        Complain(Help::tr("The help document \"%1\" has no topic number %2.")
                     .arg(applicationHelpFile)
                     .arg(context));
    }
}

void AttachHelpTopic(QWidget* widget, int topic) {
    widget->setProperty(kHelpTopicProperty, topic);
}

int ContextTopicFor(const QWidget* widget) {
    for (const QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
        if (const int topic = at->property(kHelpTopicProperty).toInt()) {
            return topic;
        }
        // A menu hands the question on to the menu or window it opened from;
        // any other window is as far as it goes.
        if (at->isWindow() && qobject_cast<const QMenu*>(at) == nullptr) {
            break;
        }
    }
    return 0;
}
