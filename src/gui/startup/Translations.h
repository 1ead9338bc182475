// The windows in the user's language: the program's own texts and Qt's (the
// colour dialog, message box buttons, shortcut names), both chosen from the
// system locale.
#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

// The folder of the program's compiled translations, share/htmlpallux/
// translations beside the program's bin/ folder: the build tree has the same
// layout as an installation.
QString TranslationsFolder();

// Installs the program's translation for `locale` and, when there is one,
// Qt's own for the same language, so that a window never mixes two
// languages. English, the texts' own language, loads nothing. The language
// shown becomes the default locale, so that the windows' numbers take its
// decimal separator ("2,03:1" among German words). Returns the
// language installed ("de", "fr", ...), or an empty text when the windows
// stay English.
QString InstallTranslations(QCoreApplication* app, const QLocale& locale = QLocale::system());
