// The windows in every shipped language and in a pseudo-translation 40 %
// longer than English: every label's and button's text fits its place (or
// is elided with the whole text in its tooltip and accessible name), and
// access keys stay unique within each menu and each window, and every menu
// caption is translated.
#include "TestSupport.h"
#include "WindowTestMain.h"
#include "gui/colourentry/ColourEntry.h"
#include "gui/contrast/ContrastWindow.h"
#include "gui/help/HelpWindow.h"
#include "gui/mainwindow/ColourPicker.h"
#include "gui/metawindows/DescriptionWindow.h"
#include "gui/metawindows/KeywordsWindow.h"
#include "gui/startup/Translations.h"
#include "gui/widgets/ObjectNames.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTranslator>
#include <cmath>
#include <map>

namespace {

// Every word 40 % longer, with accents, so that a text cut anywhere shows;
// access keys, %1 and %n arguments and tags stay as they are.
class LongerTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    [[nodiscard]] bool isEmpty() const override { return false; }
    QString translate(const char* /*context*/, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        static const QRegularExpression kPieces(QStringLiteral(R"(%\d+|%n|<[^>]*>|&.|[^\W\d_]+)"),
                                                QRegularExpression::UseUnicodePropertiesOption);
        const QString text = QString::fromUtf8(source);
        QString longer;
        qsizetype done = 0;
        for (auto it = kPieces.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch piece = it.next();
            longer += text.mid(done, piece.capturedStart() - done);
            const QString word = piece.captured();
            longer += word.front().isLetter() ? Lengthened(word) : word;
            done = piece.capturedEnd();
        }
        return longer + text.mid(done);
    }

private:
    static QString Lengthened(const QString& word) {
        const auto extra = static_cast<qsizetype>(std::ceil(word.size() * 0.4));
        QString accented = word;
        accented.replace(QLatin1Char('a'), QChar(u'\u00e4'))
            .replace(QLatin1Char('o'), QChar(u'\u00f6'))
            .replace(QLatin1Char('e'), QChar(u'\u00e9'));
        return accented + QString(extra, QChar(u'\u00fb'));
    }
};

// A caption's text as the control shows it: an access key's & is an underline.
QString Shown(QString text) {
    text.replace(QLatin1String("&&"), QChar(u'\x1'));
    text.remove(QLatin1Char('&'));
    return text.replace(QChar(u'\x1'), QLatin1Char('&'));
}

// The rectangle a text of `size` takes inside `area` with `alignment`.
QRect TextRect(const QWidget* control, QSize size, QRect area, Qt::Alignment alignment) {
    return QStyle::alignedRect(control->layoutDirection(), alignment, size, area);
}

// Whether `rect` (in the control's coordinates) is inside the control and every
// ancestor up to its window: a parent clips what lies outside it. A page in a
// scroll area is the end: what lies beyond its view scrolls into it.
bool Unclipped(const QWidget* control, QRect rect) {
    for (const QWidget* widget = control; widget != nullptr; widget = widget->parentWidget()) {
        if (!widget->rect().contains(rect)) {
            return false;
        }
        const auto* scroll = qobject_cast<const QScrollArea*>(
            widget->parentWidget() != nullptr ? widget->parentWidget()->parentWidget() : nullptr);
        if (widget->isWindow() || (scroll != nullptr && scroll->widget() == widget)) {
            break;
        }
        rect.translate(widget->pos());
    }
    return true;
}

// Where `control` shows its text, and how big that text is.
struct TextPlace {
    QString text;
    QRect area;
    QSize needed;
    Qt::Alignment alignment;
};

TextPlace PlaceOf(const QLabel* label) {
    const QFontMetrics metrics = label->fontMetrics();
    QRect area = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                -label->margin());
    const QString text = label->buddy() != nullptr ? Shown(label->text()) : label->text();
    const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
    const QSize needed =
        metrics.boundingRect(QRect(0, 0, area.width(), 100000), flags, text).size();
    return {text, area, needed, label->alignment()};
}

TextPlace PlaceOf(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(button) != nullptr) {
        element = QStyle::SE_RadioButtonContents;
    } else if (qobject_cast<const QPushButton*>(button) == nullptr) {
        element = QStyle::SE_CheckBoxContents;
    }
    const QRect area = button->style()->subElementRect(element, &option, button);
    const QString text = Shown(button->text());
    const QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    const Qt::Alignment alignment = element == QStyle::SE_PushButtonContents
                                        ? Qt::AlignCenter
                                        : Qt::AlignLeft | Qt::AlignVCenter;
    return {text, area, needed, alignment};
}

const QStringList kTagBoxes = {QStringLiteral("lbldone"), QStringLiteral("Label2")};

// The texts cut in `window`, each as "name: text". An elided text counts as
// whole when its tooltip and accessible name carry all of it.
QStringList CutTexts(const QWidget* window) {
    QStringList cut;
    const auto check = [&cut](const QWidget* control, const TextPlace& place) {
        if (place.text.isEmpty() || !control->isVisible()) {
            return;
        }
        const QRect text = TextRect(control, place.needed, place.area, place.alignment);
        const bool fits = place.needed.width() <= place.area.width() &&
                          place.needed.height() <= place.area.height() && Unclipped(control, text);
        const QString shown = place.text;
        const bool elidedWhole = shown.endsWith(QChar(u'\u2026')) &&
                                 !control->toolTip().isEmpty() &&
                                 Shown(control->toolTip()).startsWith(shown.chopped(1)) &&
                                 control->accessibleName() == Shown(control->toolTip());
        if (!fits && !(elidedWhole && place.needed.width() <= place.area.width())) {
            cut << QStringLiteral("%1: \"%2\" needs %3x%4 in %5x%6")
                       .arg(control->objectName(), shown)
                       .arg(place.needed.width())
                       .arg(place.needed.height())
                       .arg(place.area.width())
                       .arg(place.area.height());
        }
    };
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // The tag boxes show the tag being built, not a caption; they wrap it.
        if (label->window() == window && !kTagBoxes.contains(label->objectName())) {
            check(label, PlaceOf(label));
        }
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->window() == window) {
            check(button, PlaceOf(button));
        }
    }
    for (const QGroupBox* box : window->findChildren<QGroupBox*>()) {
        const int needed = box->fontMetrics().horizontalAdvance(box->title());
        if (box->isVisible() && needed > box->width()) {
            cut << QStringLiteral("%1: \"%2\"").arg(box->objectName(), box->title());
        }
    }
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        for (QAction* action : bar->actions()) {
            const QRect place = bar->actionGeometry(action);
            if (place.isEmpty() || !bar->rect().contains(place)) {
                cut << QStringLiteral("menu bar: \"%1\"").arg(Shown(action->text()));
            }
        }
    }
    return cut;
}

// Access keys used more than once among `captions` ("&File", "E&xit"): each
// as "key: caption, caption".
QStringList Clashes(const QStringList& captions) {
    std::map<QString, QStringList> byKey;
    for (const QString& caption : captions) {
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (!key.isEmpty()) {
            byKey[key.toString()] << caption;
        }
    }
    QStringList clashes;
    for (const auto& [key, users] : byKey) {
        if (users.size() > 1) {
            clashes << key + QLatin1String(": ") + users.join(QLatin1String(", "));
        }
    }
    return clashes;
}

// The captions that show an access key in `window`: every button that
// underlines a letter (whether or not it claims the key: one that does not
// is the clash the user meets), labels that focus a buddy, the menu bar's
// titles.
QStringList WindowCaptions(const QWidget* window) {
    QStringList captions;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->window() == window && button->isVisible()) {
            captions << button->text();
        }
    }
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->window() == window && label->buddy() != nullptr) {
            captions << label->text();
        }
    }
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        for (const QAction* action : bar->actions()) {
            captions << action->text();
        }
    }
    return captions;
}

} // namespace

class TranslationTest : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    QList<QTranslator*> installed_;

    // The language of the row: the program's own loader for a shipped one.
    void UseLanguage(const QString& language) {
        if (language == QLatin1String("longer")) {
            auto* longer = new LongerTranslator(qApp);
            QCoreApplication::installTranslator(longer);
        } else if (language != QLatin1String("en")) {
            QVERIFY(InstallTranslations(qApp, QLocale(language)).startsWith(language));
        }
    }

    // The windows a user meets, open: the main window, both meta windows, the
    // contrast window, the help window and the colour dialog (last).
    QList<QWidget*> OpenWindows() {
        window->ShowKeywordsWindow();
        window->ShowDescriptionWindow();
        // The count at its longest wording: past the length search engines show.
        child<QLineEdit>(window->EnsureDescriptionWindow(), QStringLiteral("Text1"))
            ->setText(QString(170, QLatin1Char('w')));
        window->ShowContrastWindow();
        window->ShowProgramHelp();
        auto* help = window->findChild<HelpWindow*>(QStringLiteral("help:tagpal.hlp"));
        QColorDialog* dialog = window->EnsureColourEntry()->Dialog();
        dialog->show();
        return {window.get(),
                window->EnsureKeywordsWindow(),
                window->EnsureDescriptionWindow(),
                window->EnsureContrastWindow(),
                help,
                dialog};
    }

private slots:
    void cleanup() {
        window.reset();
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(QLocale(QLocale::English));
    }

    // Numbers on screen take the language's decimal separator; what is
    // copied stays in CSS's own notation.
    void numbersFollowTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("lightness");
        QTest::newRow("en") << "en"
                            << "4.00:1"
                            << "4.5:1"
                            << "62.8 %";
        QTest::newRow("de") << "de"
                            << "4,00:1"
                            << "4,5:1"
                            << "62,8 %";
        QTest::newRow("fr") << "fr"
                            << "4,00:1"
                            << "4,5:1"
                            << "62,8 %";
        QTest::newRow("es") << "es"
                            << "4,00:1"
                            << "4,5:1"
                            << "62,8 %";
    }
    void numbersFollowTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, ratio);
        QFETCH(QString, heading);
        QFETCH(QString, lightness);
        UseLanguage(language);
        QVERIFY(StartMainWindow());
        // White text on a red background (the colour chosen at start).
        window->Picker()->SetAllColours({colour::Rgb{255, 0, 0}, colour::Rgb{255, 255, 255},
                                         colour::Rgb{255, 0, 0}, colour::Rgb{128, 0, 128},
                                         colour::Rgb{255, 0, 0}});
        window->ShowContrastWindow();
        ContrastWindow* contrast = window->EnsureContrastWindow();
        QCOMPARE(contrast->RowText(0).section(QLatin1Char(' '), 0, 0), ratio);
        auto* grid = child<QTableWidget>(contrast, QString::fromLatin1(names::kContrastGrid));
        QVERIFY(grid->horizontalHeaderItem(2)->text().contains(heading));
        QVERIFY(grid->item(0, 2)->data(Qt::AccessibleTextRole).toString().endsWith(ratio));

        QAction* oklch = action(names::kAttributesOklchEntry);
        oklch->trigger();
        const auto restore = qScopeGuard([oklch] {
            if (oklch->isChecked()) {
                oklch->trigger();
            }
        });
        QCOMPARE(child<QLabel>(names::kRedReadout)->text(), lightness);
        QCOMPARE(QAccessible::queryAccessibleInterface(slider(names::kRedSlider))
                     ->text(QAccessible::Value),
                 lightness);
        const QString copied = window->ColourAsOklchToCopy();
        QVERIFY2(copied.startsWith(QStringLiteral("oklch(62.8")) &&
                     !copied.contains(QLatin1Char(',')),
                 qPrintable(copied));
    }

    void languageIsShown_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("dialogTitle");
        QTest::newRow("de") << "de"
                            << "&Datei"
                            << "Farbauswahl";
        QTest::newRow("fr") << "fr"
                            << "&Fichier"
                            << "Sélectionner une couleur";
        QTest::newRow("es") << "es"
                            << "&Archivo"
                            << "Selecciona color";
    }
    // The program's translation and Qt's both reach the windows.
    void languageIsShown() {
        QFETCH(QString, language);
        QFETCH(QString, menu);
        QFETCH(QString, dialogTitle);
        UseLanguage(language);
        QVERIFY(StartMainWindow());
        QCOMPARE(child<QMenu>("mnu_file")->title(), menu);
        QCOMPARE(window->EnsureColourEntry()->Dialog()->windowTitle(), dialogTitle);
    }

    // A language we do not ship leaves every window English, Qt's dialogs too.
    void unshippedLanguageStaysEnglish() {
        QCOMPARE(InstallTranslations(qApp, QLocale(QStringLiteral("it_IT"))), QString());
        QVERIFY(StartMainWindow());
        QCOMPARE(child<QMenu>("mnu_file")->title(), QStringLiteral("&File"));
        QCOMPARE(window->EnsureColourEntry()->Dialog()->windowTitle(),
                 QStringLiteral("Select Color"));
    }

    void textsFit_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "de", "fr", "es", "longer"}) {
            QTest::newRow(language) << QString::fromLatin1(language);
        }
    }
    void textsFit() {
        QFETCH(QString, language);
        UseLanguage(language);
        QVERIFY(StartMainWindow());
        const QList<QWidget*> windows = OpenWindows();
        const auto allCut = [&windows] {
            QStringList cut;
            for (QWidget* open : windows) {
                for (const QString& text : CutTexts(open)) {
                    cut << open->objectName() + QLatin1String(" / ") + text;
                }
            }
            return cut;
        };
        for (QWidget* open : windows) {
            QVERIFY(QTest::qWaitForWindowExposed(open));
        }
        // A window sized to its contents settles after it is shown.
        QStringList cut;
        QTRY_VERIFY2_WITH_TIMEOUT((cut = allCut()).isEmpty(),
                                  qPrintable(cut.join(QLatin1Char('\n'))), 2000);
    }

    void accessKeysUnique_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "de", "fr", "es"}) {
            QTest::newRow(language) << QString::fromLatin1(language);
        }
    }
    void accessKeysUnique() {
        QFETCH(QString, language);
        UseLanguage(language);
        QVERIFY(StartMainWindow());
        // English keeps two shared keys in the main window: the About button
        // and the Attributes menu, the Help button and the Help menu (the
        // menus claim them). A translation has no reason to.
        const QStringList shared = {QStringLiteral("Alt+A: &About, &Attributes"),
                                    QStringLiteral("Alt+H: &Help, &Help")};
        QStringList clashes;
        const QList<QWidget*> windows = OpenWindows();
        // The sliders' labels change with the sliders in OKLCH: both sets,
        // ending as they start (the choice is remembered between runs).
        for (const bool oklch : {true, false}) {
            action(names::kAttributesOklchEntry)->setChecked(!oklch);
            action(names::kAttributesOklchEntry)->trigger();
            for (const QWidget* open : windows) {
                for (const QString& clash : Clashes(WindowCaptions(open))) {
                    if (language == QLatin1String("en") && open == window.get() &&
                        shared.contains(clash)) {
                        continue;
                    }
                    clashes << open->objectName() +
                                   (oklch ? QLatin1String(" (OKLCH): ") : QLatin1String(": ")) +
                                   clash;
                }
            }
        }
        clashes.removeDuplicates();
        for (const QMenu* menu : window->findChildren<QMenu*>()) {
            QStringList captions;
            for (const QAction* action : menu->actions()) {
                captions << action->text();
            }
            for (const QString& clash : Clashes(captions)) {
                // The English Insert menu has two P's (&Picture and
                // Picture linked to a &page); its captions keep their keys.
                if (language == QLatin1String("en") && menu->objectName() == "mnu_insert" &&
                    clash.startsWith(QLatin1String("Alt+P:"))) {
                    continue;
                }
                clashes << menu->objectName() + QLatin1String(": ") + clash;
            }
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    }

    void menuCaptionsTranslated_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("sameAsEnglish");
        // Names of search engines stay; German says Text and Link too.
        const QStringList names = {QStringLiteral("&Alta Vista"), QStringLiteral("&Lycos"),
                                   QStringLiteral("&Yahoo")};
        // German and Spanish write the severity steps as English does.
        QStringList percentages{QStringLiteral("10&0 %")};
        for (int tens = 1; tens <= 9; ++tens) {
            percentages << QLatin1Char('&') + QString::number(tens) + QStringLiteral("0 %");
        }
        QTest::newRow("de") << "de"
                            << names + percentages +
                                   QStringList{QStringLiteral("&Text"), QStringLiteral("&Link")};
        QTest::newRow("fr") << "fr" << names;
        QTest::newRow("es") << "es" << names + percentages;
    }
    // Every menu title and entry reads in the language, not in English.
    void menuCaptionsTranslated() {
        QFETCH(QString, language);
        QFETCH(QStringList, sameAsEnglish);
        const auto captions = [this] {
            std::map<QString, QString> byName;
            for (const QMenu* menu : window->findChildren<QMenu*>()) {
                if (!menu->objectName().isEmpty()) {
                    byName[menu->objectName()] = menu->title();
                }
                for (const QAction* action : menu->actions()) {
                    if (!action->isSeparator() && !action->objectName().isEmpty()) {
                        byName[action->objectName()] = action->text();
                    }
                }
            }
            return byName;
        };
        QVERIFY(StartMainWindow());
        const std::map<QString, QString> english = captions();
        window.reset();
        UseLanguage(language);
        QVERIFY(StartMainWindow());
        QStringList untranslated;
        for (const auto& [name, text] : captions()) {
            const auto found = english.find(name);
            if (found != english.end() && found->second == text && !sameAsEnglish.contains(text)) {
                untranslated << name + QLatin1String(": ") + text;
            }
        }
        QVERIFY(english.size() > 40);
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    }
};

PALLUX_WINDOW_TEST(TranslationTest)
#include "TranslationTest.moc"
