// One pass of the screen change watch over open windows, on the offscreen
// platform's 800 x 800 screen: which windows it brings back, and how. The
// screens' notices that start a pass come from a real X server, in the
// display test screen_changes.
#include "gui/widgets/ScreenChangeWatch.h"

#include "WindowTestMain.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

class ScreenChangeWatchTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
    }

    // Places are of the frame (the offscreen platform draws 2 pixels of it
    // each side), sizes of the window inside it.
    void onePassOverTheWindows_data() {
        QTest::addColumn<Qt::WindowFlags>("flags");
        QTest::addColumn<bool>("fixedSize");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QPoint>("placeBefore");
        QTest::addColumn<QSize>("sizeBefore");
        QTest::addColumn<QPoint>("placeAfter");
        QTest::addColumn<QSize>("sizeAfter");
        const Qt::WindowFlags window = Qt::Window;
        QTest::newRow("fits: stays") << window << false << true << QPoint(400, 300)
                                     << QSize(300, 200) << QPoint(400, 300) << QSize(300, 200);
        QTest::newRow("fixed, off the bottom right: moved the least, same size")
            << window << true << true << QPoint(716, 700) << QSize(488, 352) << QPoint(308, 444)
            << QSize(488, 352);
        QTest::newRow("fixed, off the top left: moved in")
            << window << true << true << QPoint(-100, -50) << QSize(488, 352) << QPoint(0, 0)
            << QSize(488, 352);
        QTest::newRow("resizable, bigger than the screen: cut down to it")
            << window << false << true << QPoint(300, 200) << QSize(820, 900) << QPoint(0, 0)
            << QSize(796, 796);
        QTest::newRow("resizable, wider only: cut down in width")
            << window << false << true << QPoint(100, 100) << QSize(900, 300) << QPoint(0, 100)
            << QSize(796, 300);
        QTest::newRow("hidden: left for when it is placed and shown")
            << window << false << false << QPoint(900, 900) << QSize(300, 200) << QPoint(900, 900)
            << QSize(300, 200);
        QTest::newRow("tooltip: places itself when shown")
            << Qt::WindowFlags(Qt::ToolTip) << false << true << QPoint(900, 900) << QSize(300, 200)
            << QPoint(900, 900) << QSize(300, 200);
    }
    void onePassOverTheWindows() {
        QFETCH(Qt::WindowFlags, flags);
        QFETCH(bool, fixedSize);
        QFETCH(bool, shown);
        QFETCH(QPoint, placeBefore);
        QFETCH(QSize, sizeBefore);
        QFETCH(QPoint, placeAfter);
        QFETCH(QSize, sizeAfter);
        QWidget window(nullptr, flags);
        if (fixedSize) {
            window.setFixedSize(sizeBefore);
        }
        window.resize(sizeBefore);
        window.move(placeBefore);
        // A window the pass always moves: once it has, the pass is over, also
        // for a window it should have left alone.
        QWidget witness;
        witness.setFixedSize(100, 100);
        witness.move(800, 800);
        for (QWidget* shownWindow : {&window, &witness}) {
            if (shownWindow == &witness || shown) {
                shownWindow->show();
                QVERIFY(QTest::qWaitForWindowExposed(shownWindow));
            }
        }
        QTRY_COMPARE(window.frameGeometry().topLeft(), placeBefore);
        QTRY_COMPARE(witness.frameGeometry().topLeft(), QPoint(800, 800));

        ScreenChangeWatch::KeepWindowsOnTheirScreens();
        QTRY_COMPARE(witness.frameGeometry().topLeft(), QPoint(696, 696));
        QCOMPARE(window.frameGeometry().topLeft(), placeAfter);
        QCOMPARE(window.size(), sizeAfter);
    }
};

PALLUX_WINDOW_TEST(ScreenChangeWatchTest)
#include "ScreenChangeWatchTest.moc"
