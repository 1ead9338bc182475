// Light and dark schemes: the dark set beside the light one, made from it,
// the focus ring colour, the outputs for both schemes and reading them back.
#include "TestSupport.h"
#include "WindowTestMain.h"
#include "core/colour/Contrast.h"
#include "core/colour/Rgb.h"
#include "core/colour/Schemes.h"
#include "core/read/ProgramOutput.h"
#include "gui/contrast/ContrastWindow.h"
#include "gui/mainwindow/ColourModel.h"
#include "gui/mainwindow/ColourPicker.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/mainwindow/RecentColourSets.h"
#include "gui/widgets/CopyNotice.h"
#include "gui/widgets/ObjectNames.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

using colour::Rgb;
using colour::Scheme;

const QString kSchemesKnownTag = R"(<BODY BGCOLOR= "#FFFFFF" TEXT="#333333" LINK="#0000FF" )"
                                 R"(VLINK="#800080" ALINK="#FF0000" >)";
// On white no colour is 3:1 from both the page and pure blue links; these
// links leave room for a focus ring.
const QString kRoomForRingTag = R"(<BODY BGCOLOR="#FFFFFF" TEXT="#333333" LINK="#2563EB" )"
                                R"(VLINK="#7E22CE" ALINK="#DC2626">)";
// Other colours to paste over the known ones.
const QString kOtherTag = R"(<BODY BGCOLOR="#000000" TEXT="#FFFFFF" LINK="#FFFF00" )"
                          R"(VLINK="#00FFFF" ALINK="#FF00FF">)";
const colour::ColourSet kKnownColours = {Rgb{255, 255, 255}, Rgb{0x33, 0x33, 0x33}, Rgb{0, 0, 255},
                                         Rgb{0x80, 0, 0x80}, Rgb{255, 0, 0}};

} // namespace

class ColourSchemesTest : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    ColourModel* model() { return window->Colours(); }
    void paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        action(names::kAttributesPasteEntry)->trigger();
    }
    QString tagBox() { return child<QLabel>(names::kBodyTagBox)->text(); }

private slots:
    void init() { QVERIFY(StartMainWindow()); }
    void cleanup() { window.reset(); }

    // The switch shows the dark set in every view and edits only it; the
    // BODY tag keeps the light colours throughout.
    void darkSchemeIsASecondSetTheTagIgnores() {
        paste(kSchemesKnownTag);
        QVERIFY(!action(names::kAttributesDarkEntry)->isChecked());
        QVERIFY(!model()->HasDarkScheme());
        QVERIFY(!child(names::kPreviewFocusRing)->isVisible());
        const QString lightTitle = window->windowTitle();

        action(names::kAttributesDarkEntry)->trigger();
        QCOMPARE(model()->ShownScheme(), Scheme::Dark);
        QVERIFY(window->windowTitle() != lightTitle);
        QVERIFY(window->windowTitle().contains("dark"));
        // Started as a copy of the light set, until edited or made.
        QCOMPARE(model()->Colours().All(), kKnownColours);
        QVERIFY(child(names::kPreviewFocusRing)->isVisible());
        const Rgb focus = model()->Focus();
        QCOMPARE(child(names::kPreviewFocusRing)->palette().color(QPalette::WindowText),
                 QColor(focus.red, focus.green, focus.blue));

        window->Picker()->SelectAttribute(colour::Attribute::Background);
        window->Picker()->SetSelectedColour(Rgb{0x12, 0x12, 0x12});
        QCOMPARE(child(names::kPreviewPane)->palette().color(QPalette::Window),
                 QColor(0x12, 0x12, 0x12));
        QCOMPARE(tagBox(), kSchemesKnownTag);
        QCOMPARE(window->BodyTagToCopy(), kSchemesKnownTag);
        // So do the single set of CSS rules.
        action(names::kFileCssEntry)->trigger();
        QVERIFY(QApplication::clipboard()->text().startsWith(
            "body { background-color: #ffffff; color: #333333; }"));
        QCOMPARE(model()->Colours().Colour(colour::Attribute::Background), (Rgb{0x12, 0x12, 0x12}));

        action(names::kAttributesDarkEntry)->trigger();
        QCOMPARE(model()->ShownScheme(), Scheme::Light);
        QCOMPARE(window->windowTitle(), lightTitle);
        QCOMPARE(model()->Colours().All(), kKnownColours);
        QCOMPARE(child(names::kPreviewPane)->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(model()->Schemes().dark->page[0], (Rgb{0x12, 0x12, 0x12}));
    }

    // "Make dark from light" shows a dark set in which every pair passes,
    // and the contrast window judges it, focus ring included.
    void madeDarkSetPassesEveryPair() {
        paste(kSchemesKnownTag);
        window->ShowContrastWindow();
        action(names::kAttributesMakeDarkEntry)->trigger();
        QVERIFY(action(names::kAttributesDarkEntry)->isChecked());
        const colour::SchemePair schemes = model()->Schemes();
        QCOMPARE(schemes.light.page, kKnownColours);
        QVERIFY(schemes.dark);
        QVERIFY(colour::RelativeLuminance(schemes.dark->page[0]) < 0.2);
        QVERIFY(colour::CheckScheme(*schemes.dark, colour::kAaNormalText).empty());
        ContrastWindow* contrast = window->EnsureContrastWindow();
        // As the window shows it: text and links pass AA, links stand apart
        // from the text, and the focus ring shows.
        // Rows: text, link, visited, active (AA, column 2), links against
        // text (column 5), the focus ring twice (column 6).
        auto* grid = child<QTableWidget>(contrast, names::kContrastGrid);
        for (const auto& [row, column] :
             {std::pair(0, 2), std::pair(1, 2), std::pair(2, 2), std::pair(3, 2), std::pair(4, 5),
              std::pair(5, 6), std::pair(6, 6)}) {
            const QString verdict = grid->item(row, column)->text();
            QVERIFY2(verdict.contains("Pass"),
                     qPrintable(QString("%1,%2: %3").arg(row).arg(column).arg(verdict)));
        }
        const double focusOnBackground =
            colour::ContrastRatio(schemes.dark->focus, schemes.dark->page[0]);
        QVERIFY(contrast->RowText(5).startsWith(
            QString::fromStdString(colour::FormatRatio(focusOnBackground))));
    }

    // A colour change that hides the focus ring gets a new ring colour.
    void focusColourStaysVisible() {
        paste(kRoomForRingTag);
        const auto shows = [this] {
            const Rgb focus = model()->Focus();
            const colour::ColourSet& page = model()->Colours().All();
            return colour::ContrastRatio(focus, page[0]) >= colour::kFocusContrast &&
                   colour::ContrastRatio(focus, page[2]) >= colour::kFocusContrast;
        };
        QVERIFY(shows());
        const Rgb before = model()->Focus();
        window->Picker()->SelectAttribute(colour::Attribute::Background);
        window->Picker()->SetSelectedColour(before);
        QVERIFY(shows());
        QVERIFY(model()->Focus() != before);
    }

    // Where no ring colour can stand 3:1 from both the background and the
    // link, the contrast window and the note after a copy of an output that
    // carries the ring say so, with the best a ring can reach.
    void focusRingThatCannotPassIsNamed_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("white, #0645AD links")
            << R"(<BODY BGCOLOR="#FFFFFF" TEXT="#202122" LINK="#0645AD" VLINK="#0B0080" )"
               R"(ALINK="#FAA700">)"
            << "Light scheme: no focus ring colour is 3:1 from both the background and the link; "
               "at best focus ring against link: 2.92:1 of 3:1";
        QTest::newRow("room for a ring") << kRoomForRingTag << QString();
    }
    void focusRingThatCannotPassIsNamed() {
        QFETCH(QString, tag);
        QFETCH(QString, verdict);
        paste(tag);
        window->ShowContrastWindow();
        ContrastWindow* contrast = window->EnsureContrastWindow();
        QCOMPARE(contrast->FocusRingVerdict(), verdict);
        for (const char* entry : {names::kFileBothSchemesEntry, names::kFileTokensEntry,
                                  names::kFileTailwindEntry, names::kFileHtml5Entry}) {
            action(entry)->trigger();
            const QString note = CopyNotice::Of(window.get())->text();
            QStringList lines = note.split(QLatin1Char('\n'));
            // The first of them made the dark scheme, and says so last.
            if (entry == names::kFileBothSchemesEntry) {
                QCOMPARE(lines.takeLast(),
                         QString("Dark scheme made from the light one; every pair passes"));
            }
            QVERIFY2(lines.size() == (verdict.isEmpty() ? 1 : 2), qPrintable(note));
            QCOMPARE(lines.size() > 1 ? lines.at(1) : QString(), verdict);
        }
        // With a nudge's message under it (the background is never moved),
        // the window shows both whole, one above the other and above the
        // buttons.
        window->Picker()->SelectAttribute(colour::Attribute::Background);
        QTest::mouseClick(contrast->findChild<QWidget*>(names::kNudgeButton), Qt::LeftButton);
        QVERIFY(!contrast->Message().isEmpty());
        auto* message = contrast->findChild<QLabel*>(QStringLiteral("message"));
        QList<QLabel*> lines{message};
        if (!verdict.isEmpty()) {
            lines.prepend(contrast->findChild<QLabel*>(names::kFocusRingVerdictLine));
        }
        QWidget* nudge = contrast->findChild<QWidget*>(names::kNudgeButton);
        int above = contrast->findChild<QWidget*>(names::kContrastGrid)->geometry().bottom();
        for (QLabel* line : lines) {
            QVERIFY2(line->height() >= line->heightForWidth(line->width()),
                     qPrintable(line->text()));
            QVERIFY2(line->geometry().top() > above, qPrintable(line->text()));
            above = line->geometry().bottom();
            // A line longer than the grid is wide folds rather than widen
            // the window.
            QVERIFY2(line->minimumSizeHint().width() <
                         line->fontMetrics().horizontalAdvance(line->text()),
                     qPrintable(line->text()));
            QVERIFY(contrast->rect().contains(
                QRect(line->mapTo(contrast, QPoint(0, 0)), line->size())));
        }
        QVERIFY(above < nudge->geometry().top());
    }

    // Each output carries both schemes and reads back to them exactly; the
    // HTML5 page carries the block once there is a dark scheme.
    void outputsReadBackToBothSchemes_data() {
        QTest::addColumn<QString>("entry");
        QTest::newRow("css") << QString(names::kFileBothSchemesEntry);
        QTest::newRow("tokens") << QString(names::kFileTokensEntry);
        QTest::newRow("tailwind") << QString(names::kFileTailwindEntry);
        QTest::newRow("html5 page") << QString(names::kFileHtml5Entry);
    }
    void outputsReadBackToBothSchemes() {
        QFETCH(QString, entry);
        paste(kSchemesKnownTag);
        // With no dark scheme yet, the outputs for both make one first.
        action(names::kFileBothSchemesEntry)->trigger();
        QVERIFY(model()->HasDarkScheme());
        const colour::SchemePair copied = model()->Schemes();
        child<QAction>(qPrintable(entry))->trigger();
        const QString text = QApplication::clipboard()->text();
        const std::optional<colour::SchemePair> read =
            reader::ReadProgramOutput(text.toStdString());
        QVERIFY2(read, qPrintable(text));
        QCOMPARE(*read, copied);

        // Pasted back over other colours, both schemes return.
        paste(kOtherTag);
        QVERIFY(model()->Schemes() != copied);
        paste(text);
        QCOMPARE(model()->Schemes(), copied);
        QCOMPARE(tagBox(), kSchemesKnownTag);
    }

    void recentSetsKeepBothSchemes() {
        paste(kSchemesKnownTag);
        action(names::kAttributesMakeDarkEntry)->trigger();
        const colour::SchemePair copied = model()->Schemes();
        window->RecentSets()->Clear();
        window->BodyTagToCopy();
        paste(kOtherTag);
        QVERIFY(model()->Schemes() != copied);
        auto* recent = child<QMenu>(names::kAttributesRecentMenu);
        emit recent->aboutToShow();
        QAction* newest = recent->actions().value(0);
        QVERIFY(newest != nullptr && !newest->isSeparator());
        newest->trigger();
        QCOMPARE(model()->Schemes(), copied);
    }
};

PALLUX_WINDOW_TEST(ColourSchemesTest)
#include "ColourSchemesTest.moc"
