// The copied HTML5 page in a real browser: headless Chromium, with the
// reader's colour scheme emulated light and dark and the contrast preference
// "more", computes the colours of both schemes and of the sets for more
// contrast, and every pair meets its threshold on the browser's own colours.
#include "TestSupport.h"
#include "WindowTestMain.h"
#include "core/colour/Contrast.h"
#include "core/colour/Rgb.h"
#include "core/colour/Schemes.h"
#include "gui/mainwindow/ColourModel.h"
#include "gui/widgets/ObjectNames.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Light sets whose every pair passes, so that the whole page must: the
// browser's classic colours and the common Tailwind pairs do not (red links
// under 4.5:1 on white, links under 3:1 from the text).
const QString kWhitePageTag = R"(<BODY BGCOLOR="#FFFFFF" TEXT="#000000" LINK="#1A5FB4" )"
                              R"(VLINK="#8E44AD" ALINK="#C01C28">)";
const QString kCreamPageTag = R"(<BODY BGCOLOR="#FDF6E3" TEXT="#000000" LINK="#0B5CAD" )"
                              R"(VLINK="#8A449F" ALINK="#B3261E">)";

// The six colours of a scheme as the check script names them.
QJsonObject SchemeJson(const colour::SchemeColours& scheme) {
    constexpr std::array<const char*, colour::kAttributeCount> kNames = {
        "background", "text", "link", "visited", "active"};
    QJsonObject json;
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        json[QLatin1StringView(kNames[i])] =
            QString::fromStdString(colour::ColourText(scheme.page[i])).toLower();
    }
    json[QLatin1StringView("focus")] =
        QString::fromStdString(colour::ColourText(scheme.focus)).toLower();
    return json;
}

} // namespace

class BrowserSchemesTest : public QObject, private MainWindowFixture {
    Q_OBJECT

private slots:
    void init() { QVERIFY(StartMainWindow()); }
    void cleanup() { window.reset(); }

    void browserShowsBothSchemes_data() {
        QTest::addColumn<QString>("lightTag");
        QTest::addColumn<bool>("oklch");
        // Once with the colours also written in oklch().
        QTest::newRow("white page") << kWhitePageTag << false;
        QTest::newRow("cream page, oklch") << kCreamPageTag << true;
    }
    void browserShowsBothSchemes() {
        QFETCH(QString, lightTag);
        QFETCH(bool, oklch);
        QApplication::clipboard()->setText(lightTag);
        action(names::kAttributesPasteEntry)->trigger();
        QVERIFY(
            colour::CheckScheme(window->Colours()->Schemes().light, colour::kAaNormalText).empty());
        if (oklch) {
            action(names::kAttributesOklchEntry)->trigger();
        }
        action(names::kAttributesMakeDarkEntry)->trigger();
        action(names::kFileHtml5Entry)->trigger();
        const QString page = QApplication::clipboard()->text();
        QVERIFY(page.contains("light-dark("));

        const colour::SchemePair schemes = window->Colours()->Schemes();
        QVERIFY(schemes.dark);
        QJsonObject expected;
        expected["light"] = SchemeJson(schemes.light);
        expected["dark"] = SchemeJson(*schemes.dark);
        expected["lightMore"] = SchemeJson(colour::MoreContrast(schemes.light));
        expected["darkMore"] = SchemeJson(colour::MoreContrast(*schemes.dark));

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString pageFile = folder.filePath("page.html");
        const QString expectedFile = folder.filePath("expected.json");
        for (const auto& [file, bytes] :
             {std::pair(pageFile, page.toUtf8()),
              std::pair(expectedFile, QJsonDocument(expected).toJson())}) {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            QCOMPARE(out.write(bytes), bytes.size());
        }
        QProcess check;
        check.setProcessChannelMode(QProcess::MergedChannels);
        check.start(PALLUX_PYTHON, {PALLUX_BROWSER_CHECK, pageFile, expectedFile});
        QVERIFY2(check.waitForFinished(120000), "the browser check did not end in 2 minutes");
        const QString said = check.readAll();
        QVERIFY2(check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0,
                 qPrintable(said));
    }
};

PALLUX_WINDOW_TEST(BrowserSchemesTest)
#include "BrowserSchemesTest.moc"
