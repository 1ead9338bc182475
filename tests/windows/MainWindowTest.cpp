// The main window driven the way a user drives it: mouse and keys on its
// controls, found by their object names.
#include "gui/mainwindow/MainWindow.h"

#include "TestSupport.h"
#include "WindowTestMain.h"
#include "core/colour/ChannelText.h"
#include "core/colour/Rgb.h"
#include "gui/widgets/ObjectNames.h"
#include "gui/widgets/Twips.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {

const QString kStartTag = R"(<BODY BGCOLOR= "#000000" TEXT="#404040" LINK="#404040" )"
                          R"(VLINK="#404040" ALINK="#404040" >)";

} // namespace

class MainWindowTest : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    QString text(const char* label) { return child<QLabel>(label)->text(); }
    QColor textColour(const char* label) {
        return child<QLabel>(label)->palette().color(QPalette::WindowText);
    }
    QColor paneColour() { return child(names::kPreviewPane)->palette().color(QPalette::Window); }
    QStringList checkedAttributeEntries() {
        QStringList checked;
        for (const char* name : {names::kAttributesBackgroundEntry, names::kAttributesTextEntry,
                                 names::kAttributesLinkEntry, names::kAttributesVlinkEntry,
                                 names::kAttributesAlinkEntry}) {
            if (child<QAction>(name)->isChecked()) {
                checked << name;
            }
        }
        return checked;
    }
    QStringList checkedOptions() {
        QStringList checked;
        for (const char* name : {names::kBackgroundOption, names::kTextOption, names::kLinkOption,
                                 names::kVisitedLinkOption, names::kActiveLinkOption}) {
            if (child<QRadioButton>(name)->isChecked()) {
                checked << name;
            }
        }
        return checked;
    }
    void setSliders(int red, int green, int blue) {
        slider(names::kRedSlider)->setValue(red);
        slider(names::kGreenSlider)->setValue(green);
        slider(names::kBlueSlider)->setValue(blue);
    }

private slots:
    void init() { QVERIFY(StartMainWindow()); }
    void cleanup() { window.reset(); }

    void startsInItsFirstConsistentState() {
        QCOMPARE(window->windowTitle(), QString("HTML Pallux"));
        // Drawn from the PNG render: a system without Qt's SVG module shows it too.
        QVERIFY(!window->windowIcon().pixmap(32).isNull());
        QCOMPARE(checkedOptions(), QStringList{names::kBackgroundOption});
        QCOMPARE(checkedAttributeEntries(), QStringList{names::kAttributesBackgroundEntry});
        for (const char* name : {names::kRedSlider, names::kGreenSlider, names::kBlueSlider}) {
            QCOMPARE(slider(name)->value(), 0);
        }
        for (const char* name :
             {names::kRedReadout, names::kGreenReadout, names::kBlueReadout, names::kRedHexReadout,
              names::kGreenHexReadout, names::kBlueHexReadout}) {
            QCOMPARE(text(name), QString("0"));
        }
        QCOMPARE(text(names::kRedChannelText) + text(names::kGreenChannelText) +
                     text(names::kBlueChannelText),
                 QString("#000000"));
        QCOMPARE(paneColour(), QColor(Qt::black));
        QCOMPARE(textColour(names::kLinkSample), QColor(64, 64, 64));
        QCOMPARE(window->BodyTag(), kStartTag);
        // The tag is shown as text: a label that took it for markup would show nothing.
        QCOMPARE(child<QLabel>(names::kBodyTagBox)->textFormat(), Qt::PlainText);
        QCOMPARE(window->focusWidget(), child(names::kRedSlider));
    }

    void controlsStandAtTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::newRow(names::kRgbFrame) << names::kRgbFrame << QRect(240, 240, 1575, 1575);
        QTest::newRow(names::kGreenHexReadout)
            << names::kGreenHexReadout << QRect(240, 840, 375, 255);
        QTest::newRow(names::kBlueReadout) << names::kBlueReadout << QRect(600, 1080, 735, 255);
        QTest::newRow(names::kBlueChannelText)
            << names::kBlueChannelText << QRect(1320, 1920, 375, 375);
        QTest::newRow(names::kAttributeFrame)
            << names::kAttributeFrame << QRect(2160, 240, 2055, 2175);
        QTest::newRow(names::kGreenSlider) << names::kGreenSlider << QRect(240, 3000, 3975, 255);
        QTest::newRow(names::kPreviewPane) << names::kPreviewPane << QRect(4680, 360, 2415, 3375);
        QTest::newRow(names::kTextSample) << names::kTextSample << QRect(180, 1080, 2055, 615);
        QTest::newRow(names::kBodyTagBox) << names::kBodyTagBox << QRect(240, 3840, 6855, 615);
        QTest::newRow(names::kCopyButton) << names::kCopyButton << QRect(240, 4560, 975, 375);
        QTest::newRow(names::kExitButton) << names::kExitButton << QRect(6120, 4560, 975, 375);
    }
    void controlsStandAtTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        const QRect expected(TwipsToPixels(twips.x()), TwipsToPixels(twips.y()),
                             TwipsToPixels(twips.width()), TwipsToPixels(twips.height()));
        QCOMPARE(child(name.toUtf8().constData())->geometry(), expected);
        // Every control shows whole in the client area below the menu bar.
        QWidget* control = child(name.toUtf8().constData());
        const QRect inClient(control->mapTo(window->centralWidget(), QPoint(0, 0)),
                             control->size());
        QVERIFY(window->centralWidget()->rect().contains(inClient));
    }

    void sliderEventsUpdateEverything_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("expected");
        QTest::newRow("arrow click") << "arrow" << 5;
        QTest::newRow("trough click") << "trough" << 20;
        QTest::newRow("right key") << "Right" << 5;
        QTest::newRow("right then left") << "Right Right Left" << 5;
        QTest::newRow("down key") << "Down" << 5;
        QTest::newRow("page down") << "PageDown" << 20;
        QTest::newRow("end key") << "End" << 255;
        QTest::newRow("end then home") << "End Home" << 0;
        QTest::newRow("drag") << "drag" << -1; // any value the thumb reached
    }
    void sliderEventsUpdateEverything() {
        QFETCH(QString, how);
        QFETCH(int, expected);
        QScrollBar* green = slider(names::kGreenSlider);
        if (how == "arrow") {
            QTest::mouseClick(green, Qt::LeftButton, {},
                              ScrollBarPartCentre(green, QStyle::SC_ScrollBarAddLine));
        } else if (how == "trough") {
            QTest::mouseClick(green, Qt::LeftButton, {},
                              ScrollBarPartCentre(green, QStyle::SC_ScrollBarAddPage));
        } else if (how != "drag") {
            green->setFocus();
            const QMap<QString, Qt::Key> keys = {
                {"Right", Qt::Key_Right},       {"Left", Qt::Key_Left}, {"Down", Qt::Key_Down},
                {"PageDown", Qt::Key_PageDown}, {"End", Qt::Key_End},   {"Home", Qt::Key_Home}};
            for (const QString& name : how.split(' ')) {
                QTest::keyClick(green, keys.value(name));
            }
        } else {
            const QPoint thumb = ScrollBarPartCentre(green, QStyle::SC_ScrollBarSlider);
            QTest::mousePress(green, Qt::LeftButton, {}, thumb);
            QStringList tagsDuringDrag;
            for (int dx = 7; dx <= 70; dx += 7) {
                QTest::mouseMove(green, thumb + QPoint(dx, 0));
                tagsDuringDrag << window->BodyTag();
            }
            // The tag follows the thumb while it moves, not only at release.
            tagsDuringDrag.removeDuplicates();
            QVERIFY2(tagsDuringDrag.size() > 3, qPrintable(tagsDuringDrag.join('\n')));
            QTest::mouseRelease(green, Qt::LeftButton, {}, thumb + QPoint(70, 0));
            expected = green->value();
            QVERIFY(expected > 0 && expected < 255);
        }
        QCOMPARE(green->value(), expected);
        const auto channel = colour::ReadChannel(colour::Channel::Green, expected);
        QCOMPARE(text(names::kGreenReadout), QString::fromStdString(channel.decimal));
        QCOMPARE(text(names::kGreenHexReadout), QString::fromStdString(channel.hex));
        QCOMPARE(text(names::kGreenChannelText), QString::fromStdString(channel.channel));
        QCOMPARE(paneColour(), QColor(0, expected, 0));
        const QString colourText = QString::fromStdString(colour::ColourText(0, expected, 0));
        QVERIFY2(window->BodyTag().startsWith("<BODY BGCOLOR= \"" + colourText + "\" TEXT="),
                 qPrintable(window->BodyTag()));
    }

    void arrowClicksStepByFiveAndStopAtTheTop() {
        QScrollBar* red = slider(names::kRedSlider);
        const QPoint arrow = ScrollBarPartCentre(red, QStyle::SC_ScrollBarAddLine);
        QList<int> seen;
        for (int i = 0; i < 52; ++i) {
            QTest::mouseClick(red, Qt::LeftButton, {}, arrow);
            seen << red->value();
        }
        QCOMPARE(seen.mid(48), (QList<int>{245, 250, 255, 255}));
        QCOMPARE(seen.first(), 5);
        QCOMPARE(text(names::kRedHexReadout), QString("FF"));
    }

    void menuSelectionKeepsOptionsInStepAndChangesNothingElse() {
        setSliders(10, 128, 255);
        const QString tag = window->BodyTag();
        const QColor pane = paneColour();
        child<QAction>(names::kAttributesVlinkEntry)->trigger();
        QCOMPARE(checkedOptions(), QStringList{names::kVisitedLinkOption});
        QCOMPARE(checkedAttributeEntries(), QStringList{names::kAttributesVlinkEntry});
        QCOMPARE(window->BodyTag(), tag);
        QCOMPARE(paneColour(), pane);
        QCOMPARE(slider(names::kBlueSlider)->value(), 255);

        QTest::mouseClick(child(names::kTextOption), Qt::LeftButton);
        QCOMPARE(checkedOptions(), QStringList{names::kTextOption});
        QCOMPARE(checkedAttributeEntries(), QStringList{names::kAttributesTextEntry});
        QCOMPARE(window->BodyTag(), tag);
    }

    void eachAttributeKeepsItsOwnColour() {
        QTest::mouseClick(child(names::kLinkOption), Qt::LeftButton);
        setSliders(255, 0, 0);
        QCOMPARE(textColour(names::kLinkSample), QColor(255, 0, 0));
        QVERIFY(window->BodyTag().contains(R"(LINK="#FF0000" )"));
        QCOMPARE(paneColour(), QColor(Qt::black));

        QTest::mouseClick(child(names::kTextOption), Qt::LeftButton);
        QCOMPARE(slider(names::kRedSlider)->value(),
                 255); // sliders are never moved to a stored colour
        QCOMPARE(textColour(names::kTextSample), QColor(64, 64, 64));
        slider(names::kGreenSlider)->setValue(5);
        QCOMPARE(textColour(names::kTextSample), QColor(255, 5, 0));
        QCOMPARE(window->BodyTag(), QString(R"(<BODY BGCOLOR= "#000000" TEXT="#FF0500" )"
                                            R"(LINK="#FF0000" VLINK="#404040" ALINK="#404040" >)"));
    }

    void copyReappliesTheSliderColourToTheSelectedAttribute() {
        setSliders(255, 0, 0);
        QTest::mouseClick(child(names::kTextOption), Qt::LeftButton);
        QVERIFY(window->BodyTag().contains(R"(TEXT="#404040")"));
        QApplication::clipboard()->setText("something else");
        QTest::mouseClick(child(names::kCopyButton), Qt::LeftButton);
        const QString expected = R"(<BODY BGCOLOR= "#FF0000" TEXT="#FF0000" LINK="#404040" )"
                                 R"(VLINK="#404040" ALINK="#404040" >)";
        QCOMPARE(window->BodyTag(), expected);
        QCOMPARE(QApplication::clipboard()->text(), expected);
        QTest::mouseClick(child(names::kCopyButton), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), expected);
    }

    void tabWalksTheFocusOrder() {
        QTest::mouseClick(child(names::kLinkOption),
                          Qt::LeftButton); // the group's stop is the checked option
        slider(names::kRedSlider)->setFocus();
        const QStringList expected = {
            names::kGreenSlider,   names::kBlueSlider, names::kExitButton,  names::kCopyButton,
            names::kLinkOption,    names::kHelpButton, names::kAboutButton, names::kMetaKeyButton,
            names::kMetaConButton, names::kRedSlider};
        QStringList seen;
        for (int i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(seen, expected);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString(names::kMetaConButton));
    }

    void arrowKeysWalkTheOptionGroupInItsOwnOrder() {
        child(names::kBackgroundOption)->setFocus();
        QStringList seen;
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            seen << QApplication::focusWidget()->objectName();
            QCOMPARE(checkedOptions(), QStringList{seen.last()});
        }
        QCOMPARE(seen, (QStringList{names::kLinkOption, names::kVisitedLinkOption,
                                    names::kActiveLinkOption, names::kTextOption,
                                    names::kBackgroundOption}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(checkedAttributeEntries(), QStringList{names::kAttributesTextEntry});
    }

    void accessKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focused");
        QTest::newRow("Alt+R") << int(Qt::Key_R) << names::kRedSlider;
        QTest::newRow("Alt+G") << int(Qt::Key_G) << names::kGreenSlider;
        QTest::newRow("Alt+B") << int(Qt::Key_B) << names::kBlueSlider;
    }
    void accessKeys() {
        QFETCH(int, key);
        QFETCH(QString, focused);
        child(names::kMetaConButton)->setFocus();
        QTest::keyClick(window.get(), Qt::Key(key), Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), focused);
    }

    void altCCopies() {
        setSliders(1, 2, 3);
        QApplication::clipboard()->clear();
        QTest::keyClick(window.get(), Qt::Key_C, Qt::AltModifier);
        QTRY_COMPARE(QApplication::clipboard()->text(), window->BodyTag());
        QVERIFY(window->BodyTag().startsWith(R"(<BODY BGCOLOR= "#010203" )"));
    }

    void menuTitlesWinSharedAccessKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("menu");
        QTest::newRow("Alt+F") << int(Qt::Key_F) << names::kFileMenu;
        QTest::newRow("Alt+A") << int(Qt::Key_A) << names::kAttributesMenu;
        QTest::newRow("Alt+I") << int(Qt::Key_I) << names::kInsertMenu;
        QTest::newRow("Alt+S") << int(Qt::Key_S) << names::kSearchEnginesMenu;
        QTest::newRow("Alt+H") << int(Qt::Key_H) << names::kHelpMenu;
    }
    void menuTitlesWinSharedAccessKeys() {
        QFETCH(int, key);
        QFETCH(QString, menu);
        QTest::keyClick(window.get(), Qt::Key(key), Qt::AltModifier);
        auto* opened = child<QMenu>(menu.toUtf8().constData());
        QTRY_VERIFY(opened->isVisible());
        // The first press opens the menu; no button took the key.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        opened->close();
        QTRY_VERIFY(!opened->isVisible());
    }

    void aboutFromButtonAndMenu_data() {
        QTest::addColumn<QString>("route");
        QTest::newRow("button") << names::kAboutButton;
        QTest::newRow("menu") << names::kHelpAboutEntry;
    }
    void aboutFromButtonAndMenu() {
        QFETCH(QString, route);
        QString title;
        QString body;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr) {
                title = box->windowTitle();
                body = box->text();
                box->accept();
            }
        });
        const QString before = window->BodyTag();
        if (route == names::kAboutButton) {
            QTest::mouseClick(child(route.toUtf8().constData()), Qt::LeftButton);
        } else {
            child<QAction>(route.toUtf8().constData())->trigger();
        }
        QCOMPARE(title, QString("About HTML Pallux"));
        QVERIFY2(body.startsWith("HTML Pallux V.1.0"), qPrintable(body));
        QCOMPARE(window->BodyTag(), before);
    }

    void exitRoutesCloseTheWindow_data() {
        QTest::addColumn<QString>("route");
        QTest::newRow("button") << names::kExitButton;
        QTest::newRow("menu") << names::kFileExitEntry;
        QTest::newRow("Alt+X") << "Alt+X";
        QTest::newRow("close box") << "close";
    }
    void exitRoutesCloseTheWindow() {
        QFETCH(QString, route);
        if (route == names::kExitButton) {
            QTest::mouseClick(child(route.toUtf8().constData()), Qt::LeftButton);
        } else if (route == names::kFileExitEntry) {
            child<QAction>(names::kFileExitEntry)->trigger();
        } else if (route == "Alt+X") {
            QTest::keyClick(window.get(), Qt::Key_X, Qt::AltModifier);
        } else {
            window->close();
        }
        QTRY_VERIFY(!window->isVisible());
    }
};

PALLUX_WINDOW_TEST(MainWindowTest)
#include "MainWindowTest.moc"
