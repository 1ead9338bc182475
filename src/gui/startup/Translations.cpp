#include "gui/startup/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <array>

namespace {

constexpr QLatin1StringView kTranslationsFromProgram("/../share/htmlpallux/translations");
constexpr QLatin1StringView kOurFile("htmlpallux");
// Qt's texts live in qtbase (dialogs, buttons, key names) and qt_help (the
// help window's index and search).
constexpr std::array<QLatin1StringView, 2> kQtFiles = {QLatin1StringView("qtbase"),
                                                       QLatin1StringView("qt_help")};
constexpr QLatin1StringView kSeparator("_");

} // namespace

QString TranslationsFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + kTranslationsFromProgram);
}

QString InstallTranslations(QCoreApplication* app, const QLocale& locale) {
    // The texts are written in English: when English (or C) is the first
    // language the user asks for (LANGUAGE may list one before LANG's),
    // there is nothing to load, and start-up pays nothing for it.
    const QStringList wanted = locale.uiLanguages();
    const QLocale::Language first =
        wanted.isEmpty() ? locale.language() : QLocale(wanted.constFirst()).language();
    // Numbers on screen are written as the language they stand among.
    QLocale::setDefault(QLocale(QLocale::English));
    if (first == QLocale::English || first == QLocale::C) {
        return {};
    }
    auto* ours = new QTranslator(app);
    if (!ours->load(locale, kOurFile, kSeparator, TranslationsFolder())) {
        // A language we do not ship: English throughout rather than Qt's
        // dialogs in one language and ours in another.
        delete ours;
        return {};
    }
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QLatin1StringView file : kQtFiles) {
        auto* qt = new QTranslator(app);
        if (qt->load(locale, file, kSeparator, qtFolder)) {
            QCoreApplication::installTranslator(qt);
        } else {
            delete qt; // Qt's translations not installed: its own texts stay English
        }
    }
    // Last, so that it is asked first: it re-translates a few of Qt's own
    // captions (the colour dialog's access keys) and leaves the rest to Qt.
    QCoreApplication::installTranslator(ours);
    QLocale::setDefault(QLocale(ours->language()));
    return ours->language();
}
