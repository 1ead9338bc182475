// Everyday colour work in the main window: a colour typed or chosen in Qt's
// colour dialog, the eyedropper through the desktop portal (against a
// stand-in portal on a private session bus), the colour copied as hex, and
// the note that follows every copy.
#include "gui/colourentry/ColourEntry.h"

#include "TestSupport.h"
#include "WindowTestMain.h"
#include "gui/colourentry/ScreenColourPick.h"
#include "gui/mainwindow/ColourPicker.h"
#include "gui/metawindows/DescriptionWindow.h"
#include "gui/metawindows/KeywordsWindow.h"
#include "gui/platform/linux/PortalColourPick.h"
#include "gui/widgets/CopyNotice.h"
#include "gui/widgets/ObjectNames.h"

#include <QAccessible>
#include <QClipboard>
#include <QColorDialog>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <limits>

namespace {

// Every control's place, by name: what the design places must stay put.
QMap<QString, QRect> Places(const QWidget* window) {
    QMap<QString, QRect> places;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (control->window() == window && !control->isWindow() &&
            !control->objectName().isEmpty()) {
            places.insert(control->objectName(), control->geometry());
        }
    }
    return places;
}

QRect GlobalRect(const QWidget* widget) {
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

} // namespace

// A stand-in for the desktop portal's screenshot interface: PickColor answers
// with a request object and, a moment later, that request's Response.
class FakeScreenshotPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")

public:
    QDBusConnection bus;
    uint responseCode = 0;
    QColor colour;
    QStringList parentWindows;
    int calls = 0;
    // How the answer's "color" is written: "(ddd)" from `channels` (or from
    // `colour` when empty), "(d)", or a plain string; "silent" sends nothing.
    QString shape = "(ddd)";
    QList<double> channels;

    explicit FakeScreenshotPortal(const QDBusConnection& connection) : bus(connection) {}

public slots:
    QDBusObjectPath PickColor(const QString& parentWindow, const QVariantMap& options,
                              const QDBusMessage& call) {
        ++calls;
        parentWindows << parentWindow;
        QString sender = call.service().mid(1);
        sender.replace('.', '_');
        const QString path = "/org/freedesktop/portal/desktop/request/" + sender + "/" +
                             options.value("handle_token").toString();
        if (shape == "silent") {
            return QDBusObjectPath(path);
        }
        QTimer::singleShot(10, this, [this, path] {
            QDBusMessage response =
                QDBusMessage::createSignal(path, "org.freedesktop.portal.Request", "Response");
            QVariantMap results;
            const QList<double> values =
                channels.isEmpty() ? QList<double>{colour.redF(), colour.greenF(), colour.blueF()}
                                   : channels;
            if (responseCode == 0 && shape == "(ddd)") {
                QDBusArgument rgb;
                rgb.beginStructure();
                rgb << values.value(0) << values.value(1) << values.value(2);
                rgb.endStructure();
                results.insert("color", QVariant::fromValue(rgb));
            } else if (responseCode == 0 && shape == "(d)") {
                QDBusArgument one;
                one.beginStructure();
                one << values.value(0);
                one.endStructure();
                results.insert("color", QVariant::fromValue(one));
            } else if (responseCode == 0) {
                results.insert("color", shape);
            }
            response << responseCode << results;
            bus.send(response);
        });
        return QDBusObjectPath(path);
    }
};

class ColourEntryTest : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    QProcess busDaemon;
    QString busAddress;

    // The stand-in portal on the private bus, and the program's end of it.
    struct PortalOnBus {
        QDBusConnection service;
        QDBusConnection client;
        FakeScreenshotPortal portal;
        explicit PortalOnBus(const QString& address)
            : service(QDBusConnection::connectToBus(address, "portal")),
              client(QDBusConnection::connectToBus(address, "client")), portal(service) {
            service.registerObject("/org/freedesktop/portal/desktop", &portal,
                                   QDBusConnection::ExportAllSlots);
            service.registerService("org.freedesktop.portal.Desktop");
        }
        ~PortalOnBus() {
            service.unregisterService("org.freedesktop.portal.Desktop");
            service.unregisterObject("/org/freedesktop/portal/desktop");
            QDBusConnection::disconnectFromBus("portal");
            QDBusConnection::disconnectFromBus("client");
        }
        PortalOnBus(const PortalOnBus&) = delete;
        PortalOnBus& operator=(const PortalOnBus&) = delete;
    };

    // The message box a window shows, once it shows; its text.
    static QString messageShownBy(QWidget* owner) {
        QMessageBox* box = nullptr;
        for (int i = 0; i < 200 && box == nullptr; ++i) {
            for (QMessageBox* candidate : owner->findChildren<QMessageBox*>()) {
                if (candidate->isVisible()) {
                    box = candidate;
                }
            }
            if (box == nullptr) {
                QTest::qWait(10);
            }
        }
        if (box == nullptr) {
            return {};
        }
        const QString text = box->text();
        box->accept();
        return text;
    }

    void select(const char* option) {
        QTest::mouseClick(window->findChild<QRadioButton*>(option), Qt::LeftButton);
    }
    QColorDialog* openColourEntry() {
        action(names::kAttributesEnterEntry)->trigger();
        QColorDialog* dialog = window->findChild<QColorDialog*>();
        if (dialog == nullptr || !QTest::qWaitForWindowExposed(dialog)) {
            return nullptr;
        }
        Activate(dialog);
        return dialog;
    }
    QString sliderColour() {
        return QString::asprintf("#%02X%02X%02X", slider(names::kRedSlider)->value(),
                                 slider(names::kGreenSlider)->value(),
                                 slider(names::kBlueSlider)->value());
    }
    QString copiedBodyTag() {
        QTest::mouseClick(child<QPushButton>(names::kCopyButton), Qt::LeftButton);
        return QApplication::clipboard()->text();
    }

private slots:
    void initTestCase() {
        // A private session bus for the portal tests, gone with the test.
        busDaemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        QVERIFY2(busDaemon.waitForStarted(), "dbus-daemon is missing (package dbus-daemon)");
        QTRY_VERIFY(busDaemon.canReadLine());
        busAddress = QString::fromUtf8(busDaemon.readLine()).trimmed();
        QVERIFY(!busAddress.isEmpty());
    }
    void cleanupTestCase() {
        busDaemon.terminate();
        busDaemon.waitForFinished();
    }
    void init() { QVERIFY(StartMainWindow()); }
    void cleanup() { window.reset(); }

    void entriesAndShortcuts() {
        QCOMPARE(action(names::kAttributesEnterEntry)->shortcut(), QKeySequence("Ctrl+E"));
        QCOMPARE(action(names::kAttributesCopyhexEntry)->shortcut(),
                 QKeySequence(QKeySequence::Copy));
        // No other entry of any menu, and no button, shares either key.
        for (QAction* other : window->findChildren<QAction*>()) {
            if (other != action(names::kAttributesEnterEntry) &&
                other != action(names::kAttributesCopyhexEntry)) {
                QVERIFY2(other->shortcut() != QKeySequence("Ctrl+E") &&
                             other->shortcut() != QKeySequence("Ctrl+C"),
                         qPrintable(other->objectName()));
            }
        }
        // The dialog is made on first use, not at start-up.
        QVERIFY(window->findChild<QColorDialog*>() == nullptr);
    }

    void typedHexMovesTheSliders_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<int>("attribute");
        QTest::newRow("background, bare digits") << names::kBackgroundOption << "336699"
                                                 << "#336699" << 0;
        QTest::newRow("text, with #") << names::kTextOption << "#336699"
                                      << "#336699" << 1;
        QTest::newRow("visited link, lower case") << names::kVisitedLinkOption << "#0a80ff"
                                                  << "#0A80FF" << 3;
    }
    void typedHexMovesTheSliders() {
        QFETCH(QString, option);
        QFETCH(QString, typed);
        QFETCH(QString, colour);
        QFETCH(int, attribute);
        select(qPrintable(option));
        QColorDialog* dialog = openColourEntry();
        QVERIFY(dialog != nullptr);
        QVERIFY(dialog->testOption(QColorDialog::DontUseNativeDialog));
        // The keyboard starts in the hex field, its text selected: typing replaces it.
        auto* hex = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(hex != nullptr);
        QCOMPARE(hex, window->EnsureColourEntry()->HexField());
        QVERIFY(hex->hasSelectedText());
        QCOMPARE(hex->selectedText(), hex->text());
        QTest::keyClicks(hex, typed);
        QTest::keyClick(hex, Qt::Key_Return);
        QTRY_VERIFY(!dialog->isVisible());
        // As if the sliders had been dragged there: read-outs, tag and Copy follow.
        QCOMPARE(sliderColour(), colour);
        QCOMPARE(child<QLabel>(names::kRedReadout)->text(),
                 QString::number(slider(names::kRedSlider)->value()));
        QCOMPARE(child<QLabel>(names::kBlueChannelText)->text(), colour.right(2));
        const QString tag = copiedBodyTag();
        const QStringList values = tag.split('"');
        QCOMPARE(values.value(1 + 2 * attribute), colour);
    }

    void opensAtTheSelectedColourAndCancelChangesNothing() {
        select(names::kLinkOption);
        window->Picker()->SetSelectedColour({0x12, 0x34, 0x56});
        const QString before = copiedBodyTag();
        QColorDialog* dialog = openColourEntry();
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->currentColor(), QColor(0x12, 0x34, 0x56));
        QCOMPARE(window->EnsureColourEntry()->HexField()->text().toUpper(), QString("#123456"));
        QTest::keyClicks(QApplication::focusWidget(), "ff0000");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(sliderColour(), QString("#123456"));
        QCOMPARE(copiedBodyTag(), before);
        // A second opening reuses the dialog, at the colour now selected.
        select(names::kBackgroundOption);
        dialog = openColourEntry();
        QCOMPARE(window->findChildren<QColorDialog*>().size(), 1);
        QCOMPARE(dialog->currentColor(), QColor(0, 0, 0));
        dialog->reject();
    }

    void copyColourAsHex_data() {
        QTest::addColumn<bool>("byShortcut");
        QTest::newRow("menu entry") << false;
        QTest::newRow("Ctrl+C") << true;
    }
    void copyColourAsHex() {
        QFETCH(bool, byShortcut);
        select(names::kActiveLinkOption);
        window->Picker()->SetSelectedColour({0x33, 0x66, 0x99});
        select(names::kBackgroundOption);
        window->Picker()->SetSelectedColour({0xFA, 0xFB, 0xFC});
        select(names::kActiveLinkOption);
        QApplication::clipboard()->setText("something else");
        if (byShortcut) {
            QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
        } else {
            action(names::kAttributesCopyhexEntry)->trigger();
        }
        QCOMPARE(QApplication::clipboard()->text(), QString("#336699"));
        QCOMPARE(CopyNotice::Of(window.get())->text(), QString("Colour #336699 copied"));
    }

    // Every command that copies, and the note it shows.
    void everyCopyIsConfirmed_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("message"); // %1: the copied text's length
        QTest::newRow("Copy button") << names::kCopyButton << "BODY tag copied (%1 characters)";
        QTest::newRow("minimal page")
            << names::kFileAddminEntry << "Minimal HTML page copied (%1 characters)";
        QTest::newRow("CSS") << names::kFileCssEntry << "CSS colour rules copied (%1 characters)";
        QTest::newRow("HTML5 page")
            << names::kFileHtml5Entry << "HTML5 page copied (%1 characters)";
        QTest::newRow("colour") << names::kAttributesCopyhexEntry << "Colour #000000 copied";
        QTest::newRow("picture, submenu")
            << names::kInsertPictureCenterEntry << "Centred picture copied";
        QTest::newRow("mail link") << names::kInsertMailLinkEntry << "Mail link copied";
        QTest::newRow("comment") << names::kInsertCommentsEntry << "Comment copied";
        QTest::newRow("Alta Vista")
            << names::kSearchAltavistaEntry << "Alta Vista search box copied";
        QTest::newRow("Yahoo") << names::kSearchYahooEntry << "Yahoo search box copied";
    }
    void everyCopyIsConfirmed() {
        QFETCH(QString, command);
        QFETCH(QString, message);
        const auto places = Places(window.get());
        QWidget* focus = QApplication::focusWidget();
        if (command.startsWith("cmd")) {
            child<QPushButton>(qPrintable(command))->click();
        } else {
            action(qPrintable(command))->trigger();
        }
        const QString copied = QApplication::clipboard()->text();
        QVERIFY(!copied.isEmpty());
        const QString expected = message.contains("%1") ? message.arg(copied.size()) : message;

        CopyNotice* notice = CopyNotice::Of(window.get());
        QVERIFY(notice != nullptr);
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), expected);
        // A screen reader reads it as the note's name.
        QCOMPARE(QAccessible::queryAccessibleInterface(notice)->text(QAccessible::Name), expected);
        // It takes no focus, moves nothing, and leaves the BODY tag readable.
        QCOMPARE(QApplication::focusWidget(), focus);
        QCOMPARE(QApplication::activeWindow(), window.get());
        QCOMPARE(Places(window.get()), places);
        QVERIFY(!notice->frameGeometry().intersects(GlobalRect(child(names::kBodyTagBox))));
        // And it goes by itself, within about two seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(), 2000);
    }

    void metaWindowsConfirmTheirCopy() {
        KeywordsWindow* keywords = window->EnsureKeywordsWindow();
        keywords->ShowWindow();
        QVERIFY(Activate(keywords));
        QTest::keyClicks(QApplication::focusWidget(), "maps");
        QWidget* focus = QApplication::focusWidget();
        child<QPushButton>(keywords, "Command1")->click();
        const QString tag = QApplication::clipboard()->text();
        CopyNotice* notice = CopyNotice::Of(keywords);
        QVERIFY(notice != nullptr && notice->isVisible());
        QCOMPARE(notice->text(),
                 QString("Meta Keywords tag copied (%1 characters)").arg(tag.size()));
        QCOMPARE(QApplication::focusWidget(), focus);
        QVERIFY(
            !notice->frameGeometry().intersects(GlobalRect(child(keywords, names::kBodyTagBox))));

        // Characters as a reader counts them: an emoji is one.
        DescriptionWindow* description = window->EnsureDescriptionWindow();
        description->ShowWindow();
        QVERIFY(Activate(description));
        QApplication::clipboard()->setText(QString::fromUtf8("\xF0\x9F\x98\x80"));
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::Paste);
        child<QPushButton>(description, "Command1")->click();
        const QString copied = QApplication::clipboard()->text();
        QCOMPARE(CopyNotice::Of(description)->text(),
                 QString("Meta description tag copied (%1 characters)").arg(copied.size() - 1));
    }

    void eyedropperThroughThePortal_data() {
        QTest::addColumn<bool>("portalThere");
        QTest::addColumn<uint>("response");
        QTest::addColumn<QString>("colourAfter");
        QTest::addColumn<bool>("buttonUsable");
        QTest::newRow("picked") << true << 0u << "#3A7B5C" << true;
        QTest::newRow("cancelled") << true << 1u << "#123456" << true;
        QTest::newRow("portal failed") << true << 2u << "#123456" << false;
        QTest::newRow("no portal") << false << 0u << "#123456" << false;
    }
    void eyedropperThroughThePortal() {
        QFETCH(bool, portalThere);
        QFETCH(uint, response);
        QFETCH(QString, colourAfter);
        QFETCH(bool, buttonUsable);
        QDBusConnection service = QDBusConnection::connectToBus(busAddress, "portal");
        QDBusConnection client = QDBusConnection::connectToBus(busAddress, "client");
        QVERIFY(service.isConnected() && client.isConnected());
        FakeScreenshotPortal portal(service);
        portal.responseCode = response;
        portal.colour = QColor(0x3A, 0x7B, 0x5C);
        if (portalThere) {
            QVERIFY(service.registerObject("/org/freedesktop/portal/desktop", &portal,
                                           QDBusConnection::ExportAllSlots));
            QVERIFY(service.registerService("org.freedesktop.portal.Desktop"));
        }

        window->Picker()->SetSelectedColour({0x12, 0x34, 0x56});
        ColourEntry* entry = window->EnsureColourEntry();
        entry->PickThroughPortal(client);
        QColorDialog* dialog = openColourEntry();
        QVERIFY(dialog != nullptr);
        QPushButton* pick = entry->PickButton();
        QVERIFY(pick != nullptr && pick->isEnabled());
        const QString caption = pick->text();
        pick->click();
        if (portalThere) {
            QTRY_COMPARE(portal.calls, 1);
            QCOMPARE(portal.parentWindows, QStringList{""}); // no X window offscreen
        }
        if (buttonUsable) {
            QTRY_COMPARE(dialog->currentColor().name().toUpper(), colourAfter);
            QTest::qWait(50); // a late second answer would show here
            QCOMPARE(pick->text(), caption);
            QVERIFY(pick->isEnabled());
        } else {
            QTRY_VERIFY(!pick->isEnabled());
            QCOMPARE(pick->text(), QString("Screen picking is not available here"));
            QCOMPARE(dialog->currentColor().name().toUpper(), colourAfter);
        }
        dialog->accept();
        QCOMPARE(sliderColour(), colourAfter);

        if (portalThere) {
            service.unregisterService("org.freedesktop.portal.Desktop");
            service.unregisterObject("/org/freedesktop/portal/desktop");
        }
        QDBusConnection::disconnectFromBus("portal");
        QDBusConnection::disconnectFromBus("client");
    }

    // What the desktop sends back is checked: anything but three finite
    // fractions changes nothing and says so, and the button stays usable.
    void eyedropperRefusesUnusableAnswers_data() {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QList<double>>("channels");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("one-value struct") << "(d)" << QList<double>{0.5};
        QTest::newRow("a string") << "#00ff00" << QList<double>{};
        QTest::newRow("NaN") << "(ddd)" << QList<double>{0.2, nan, 0.4};
        QTest::newRow("infinity") << "(ddd)" << QList<double>{inf, 0.2, 0.2};
        QTest::newRow("above 1") << "(ddd)" << QList<double>{0.2, 1.5, 0.2};
        QTest::newRow("below 0") << "(ddd)" << QList<double>{0.2, 0.2, -0.1};
    }
    void eyedropperRefusesUnusableAnswers() {
        QFETCH(QString, shape);
        QFETCH(QList<double>, channels);
        PortalOnBus bus(busAddress);
        bus.portal.shape = shape;
        bus.portal.channels = channels;
        window->Picker()->SetSelectedColour({0x12, 0x34, 0x56});
        ColourEntry* entry = window->EnsureColourEntry();
        entry->PickThroughPortal(bus.client);
        QColorDialog* dialog = openColourEntry();
        QVERIFY(dialog != nullptr);
        entry->PickButton()->click();
        QCOMPARE(messageShownBy(dialog),
                 QString("The desktop sent no usable colour. Nothing was changed."));
        QCOMPARE(bus.portal.calls, 1);
        QCOMPARE(dialog->currentColor(), QColor(0x12, 0x34, 0x56));
        QVERIFY(entry->PickButton()->isEnabled());
        QVERIFY(!window->EnsureScreenPick()->Waiting());
        dialog->accept();
        QCOMPARE(sliderColour(), QString("#123456"));
    }

    // A desktop that never answers: the button (or Escape) gives the pick up
    // and starts no second request, and after the bound the pick ends by itself.
    void eyedropperWithoutAnswer() {
        PortalOnBus bus(busAddress);
        bus.portal.shape = "silent";
        ColourEntry* entry = window->EnsureColourEntry();
        entry->PickThroughPortal(bus.client);
        QColorDialog* dialog = openColourEntry();
        QVERIFY(dialog != nullptr);
        QPushButton* pick = entry->PickButton();
        const QString caption = pick->text();

        pick->click();
        QTRY_COMPARE(bus.portal.calls, 1);
        QCOMPARE(pick->text(), QString("Cancel &pick"));
        pick->click(); // again: cancels
        QCOMPARE(pick->text(), caption);
        QVERIFY(!window->EnsureScreenPick()->Waiting());
        QTest::qWait(50);
        QCOMPARE(bus.portal.calls, 1);

        pick->click();
        QTRY_COMPARE(bus.portal.calls, 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!window->EnsureScreenPick()->Waiting());
        QVERIFY(dialog->isVisible()); // Escape gave up the pick, not the dialog

        window->EnsureScreenPick()->Portal()->SetAnswerBound(std::chrono::milliseconds(200));
        pick->click();
        QTRY_COMPARE(bus.portal.calls, 3);
        QCOMPARE(messageShownBy(dialog), QString("The desktop did not answer within a minute, so "
                                                 "the pick was given up. Nothing was changed."));
        QVERIFY(!window->EnsureScreenPick()->Waiting());
        QCOMPARE(pick->text(), caption);
        dialog->reject();
    }

    // Attributes > Pick from screen: the selected attribute takes the colour,
    // the note says which; the entry again while it waits cancels.
    void pickFromScreenEntry() {
        QCOMPARE(action(names::kAttributesPickEntry)->shortcut(), QKeySequence("Ctrl+Shift+P"));
        for (QAction* other : window->findChildren<QAction*>()) {
            QVERIFY2(other == action(names::kAttributesPickEntry) ||
                         other->shortcut() != QKeySequence("Ctrl+Shift+P"),
                     qPrintable(other->objectName()));
        }
        PortalOnBus bus(busAddress);
        bus.portal.colour = QColor(0x3A, 0x7B, 0x5C);
        window->EnsureScreenPick()->UsePortalOn(bus.client);
        select(names::kTextOption);
        action(names::kAttributesPickEntry)->trigger();
        QTRY_COMPARE(sliderColour(), QString("#3A7B5C"));
        QCOMPARE(CopyNotice::Of(window.get())->text(), QString("Colour #3A7B5C picked"));
        QCOMPARE(copiedBodyTag().split('"').value(3), QString("#3A7B5C"));

        bus.portal.shape = "silent";
        action(names::kAttributesPickEntry)->trigger();
        QTRY_COMPARE(bus.portal.calls, 2);
        action(names::kAttributesPickEntry)->trigger();
        QCOMPARE(CopyNotice::Of(window.get())->text(),
                 QString("Pick cancelled: nothing was changed."));
        QTest::qWait(50);
        QCOMPARE(bus.portal.calls, 2);
        QCOMPARE(sliderColour(), QString("#3A7B5C"));
    }

    // No portal on the bus: the entry is greyed and says why.
    void pickFromScreenWithoutPortalIsGreyed() {
        const QDBusConnection client = QDBusConnection::connectToBus(busAddress, "lonely");
        window->EnsureScreenPick()->UsePortalOn(client);
        window->Picker()->SetSelectedColour({0x12, 0x34, 0x56});
        action(names::kAttributesPickEntry)->trigger();
        QCOMPARE(messageShownBy(window.get()).left(41),
                 QString("Screen picking is not available here: thi"));
        QVERIFY(!action(names::kAttributesPickEntry)->isEnabled());
        QVERIFY(action(names::kAttributesPickEntry)
                    ->toolTip()
                    .startsWith("Screen picking is not available"));
        QCOMPARE(sliderColour(), QString("#123456"));
        QDBusConnection::disconnectFromBus("lonely");
    }

    void eyedropperWithoutAnyBusSaysSo() {
        const QDBusConnection nowhere =
            QDBusConnection::connectToBus("unix:path=/nonexistent/bus", "nowhere");
        QVERIFY(!nowhere.isConnected());
        ColourEntry* entry = window->EnsureColourEntry();
        entry->PickThroughPortal(nowhere);
        QVERIFY(!entry->PickButton()->isEnabled());
        QCOMPARE(entry->PickButton()->text(), QString("Screen picking is not available here"));
        QDBusConnection::disconnectFromBus("nowhere");
    }
};

PALLUX_WINDOW_TEST(ColourEntryTest)
#include "ColourEntryTest.moc"
