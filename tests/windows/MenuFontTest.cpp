// The font the menus and the help window really use, with only the fonts a
// given set of packages brings (FONTCONFIG_FILE names a configuration that
// sees those alone): always a proportional sans, never the monospace font a
// bare system's default alias can resolve to.
#include "TestSupport.h"
#include "WindowTestMain.h"
#include "gui/help/Help.h"
#include "gui/help/HelpWindow.h"
#include "gui/widgets/ObjectNames.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>

class MenuFontTest : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    static void isProportionalSans(const QWidget* widget) {
        const QFontInfo used(widget->font());
        QVERIFY2(!used.fixedPitch(), qPrintable(used.family()));
        QVERIFY2(used.family() == "DejaVu Sans" || used.family() == "Liberation Sans",
                 qPrintable(used.family()));
    }

private slots:
    void init() { QVERIFY(StartMainWindow()); }
    void cleanup() { window.reset(); }

    void menusAndHelpAreProportional() {
        // The configuration is the one asked for: it holds no DejaVu Sans Mono
        // unless the set does, and Liberation Sans is always there.
        QVERIFY(QFontDatabase::families().contains("Liberation Sans"));
        isProportionalSans(window->menuBar());
        isProportionalSans(window->findChild<QMenu*>(names::kAttributesRecentMenu));
        HelpWindow help(nullptr, "tagpal.hlp", QDir(HelpFolder()).filePath("tagpal.qhc"),
                        "HTML Pallux Help");
        QVERIFY2(help.Open(), qPrintable(help.ErrorText()));
        isProportionalSans(help.findChild<QTextBrowser*>("topicPane"));
    }
};

PALLUX_WINDOW_TEST(MenuFontTest)
#include "MenuFontTest.moc"
