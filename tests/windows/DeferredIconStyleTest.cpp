// The style the program installs at start-up reads the menu bar's overflow
// arrow only when it is needed; the arrow must still look as the platform
// style draws it, and every other icon must come from that style unchanged.
#include "gui/startup/DeferredIconStyle.h"

#include "WindowTestMain.h"
#include "gui/mainwindow/MainWindow.h"

#include <QMenuBar>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QStyleOption>
#include <QTest>
#include <QToolButton>

class DeferredIconStyleTest : public QObject {
    Q_OBJECT

private:
    QStyle* base_ = nullptr;

    static QImage Picture(const QIcon& icon) { return icon.pixmap(QSize(16, 16)).toImage(); }

private slots:
    void initTestCase() {
        base_ = QApplication::style();
        InstallDeferredIconStyle();
        QVERIFY(QApplication::style() != base_);
        QCOMPARE(qobject_cast<QProxyStyle*>(QApplication::style())->baseStyle(), base_);
    }

    void overflowArrowShowsTheBaseStylesPicture_data() {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }
    void overflowArrowShowsTheBaseStylesPicture() {
        QFETCH(Qt::LayoutDirection, direction);
        // As a right-to-left translation sets it, before any window is built.
        QGuiApplication::setLayoutDirection(direction);
        const auto restore =
            qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        MainWindow window;
        window.StartUp();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Too narrow for the menu titles: the arrow button takes their place.
        window.setMinimumSize(0, 0);
        window.setFixedWidth(60);
        auto* arrow =
            window.menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(arrow != nullptr);
        QTRY_VERIFY(arrow->isVisible());
        QStyleOption option;
        option.direction = direction;
        const QImage expected =
            Picture(base_->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option));
        QVERIFY(!expected.isNull());
        QVERIFY(!arrow->icon().isNull());
        QCOMPARE(Picture(arrow->icon()), expected);
    }

    void otherIconsComeFromTheBaseStyle() {
        for (const auto which : {QStyle::SP_DialogOkButton, QStyle::SP_MessageBoxWarning,
                                 QStyle::SP_TitleBarCloseButton}) {
            const QImage expected = Picture(base_->standardIcon(which));
            QVERIFY(!expected.isNull());
            QCOMPARE(Picture(QApplication::style()->standardIcon(which)), expected);
        }
    }
};

PALLUX_WINDOW_TEST(DeferredIconStyleTest)
#include "DeferredIconStyleTest.moc"
