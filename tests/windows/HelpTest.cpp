// Help from every place that opens it: the help window must show the right
// document at the right topic, and F1 must find the topic of the focus.
#include "gui/help/Help.h"

#include "TestSupport.h"
#include "WindowTestMain.h"
#include "core/help/HelpTopics.h"
#include "gui/contrast/ContrastWindow.h"
#include "gui/help/HelpWindow.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/metawindows/DescriptionWindow.h"
#include "gui/metawindows/KeywordsWindow.h"
#include "gui/widgets/ObjectNames.h"
#include "gui/widgets/SpokenNote.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QHelpEngine>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

class HelpTest : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    HelpWindow* helpWindow(const char* document) {
        return window->findChild<HelpWindow*>(QString("help:") + document);
    }
    // The page the program's help shows, as a file name ("button-copy.html").
    QString shownTopic(const char* document = "tagpal.hlp") {
        HelpWindow* help = helpWindow(document);
        return help != nullptr && help->isVisible() ? help->CurrentTopic().fileName() : QString();
    }
    // Runs `action`, answering the message box it raises; returns its text.
    // The timer lives no longer than `text`: an action that raises no box
    // leaves it unfired, and it goes with this call.
    template <typename Action> QString messageFrom(Action action) {
        QString text;
        QTimer answer;
        answer.setSingleShot(true);
        connect(&answer, &QTimer::timeout, this, [&text] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                box->accept();
            }
        });
        answer.start(0);
        action();
        return text;
    }

private slots:
    void init() { QVERIFY(StartMainWindow()); }
    void cleanup() { window.reset(); }

    void everyTopicNumberIsInTheCompiledDocument() {
        QHelpEngineCore engine(HelpFolder() + "/tagpal.qhc");
        engine.setReadOnly(true);
        QVERIFY2(engine.setupData(), qPrintable(engine.error()));
        for (int number : help::kAllTopics) {
            const auto id = QString::fromStdString(help::TopicIdentifier(number));
            const QList<QHelpLink> links = engine.documentsForIdentifier(id);
            QVERIFY2(!links.isEmpty(), qPrintable(id));
            QVERIFY2(!engine.fileData(links.first().url).isEmpty(), qPrintable(id));
        }
    }

    void startUpLoadsNoHelp() { QVERIFY(window->findChildren<HelpWindow*>().isEmpty()); }

    void commandsOpenTheirDocumentAndTopic_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("topic");
        QTest::newRow("Help button") << "Command2"
                                     << "tagpal.hlp"
                                     << "index.html";
        QTest::newRow("Help > Contents") << names::kHelpContentsEntry << "tagpal.hlp"
                                         << "index.html";
        QTest::newRow("Help > Search for help on") << names::kHelpSearchEntry << "tagpal.hlp"
                                                   << "index.html";
        QTest::newRow("Help > Technical Support") << names::kTechSupportEntry << "tagpal.hlp"
                                                  << "support.html";
        QTest::newRow("Help > HTML Style Guide") << names::kHelpStyleguideEntry << "fendrel.hlp"
                                                 << "index.html";
        QTest::newRow("keywords window Help") << names::kKeywordsWindow << "tagpal.hlp"
                                              << "metakeywords.html";
        QTest::newRow("description window Help") << names::kDescriptionWindow << "tagpal.hlp"
                                                 << "metadescription.html";
    }
    void commandsOpenTheirDocumentAndTopic() {
        QFETCH(QString, command);
        QFETCH(QString, document);
        QFETCH(QString, topic);
        if (command == names::kKeywordsWindow || command == names::kDescriptionWindow) {
            MetaWindow* meta = command == names::kKeywordsWindow
                                   ? static_cast<MetaWindow*>(window->EnsureKeywordsWindow())
                                   : window->EnsureDescriptionWindow();
            meta->ShowWindow();
            QTest::mouseClick(meta->findChild<QWidget*>("Command4"), Qt::LeftButton);
        } else if (command.startsWith("mnu_")) {
            window->findChild<QAction*>(command)->trigger();
        } else {
            QTest::mouseClick(window->findChild<QWidget*>(command), Qt::LeftButton);
        }
        const QByteArray name = document.toUtf8();
        QTRY_COMPARE(shownTopic(name.constData()), topic);
        // Modeless: the main window goes on working while help is open.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(window->isEnabled());
        // Nor a dependent of it, which a compositor may give the keyboard
        // whenever the main window is chosen.
        QCOMPARE(helpWindow(name.constData())->windowHandle()->transientParent(), nullptr);
    }

    void f1ShowsTheTopicOfTheFocus_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("topic");
        QTest::newRow("red slider") << names::kRedSlider << "mainwindow.html";
        QTest::newRow("blue slider") << names::kBlueSlider << "mainwindow.html";
        QTest::newRow("Exit") << "Command1"
                              << "mainwindow.html";
        QTest::newRow("Help") << "Command2"
                              << "mainwindow.html";
        QTest::newRow("About") << "Command3"
                               << "mainwindow.html";
        QTest::newRow("Meta Con") << "Command4"
                                  << "button-metacon.html";
        QTest::newRow("Meta Key") << names::kMetaKeyButton << "button-metakey.html";
        QTest::newRow("Copy") << names::kCopyButton << "button-copy.html";
        QTest::newRow("an option") << names::kBackgroundOption << "attributes.html";
        QTest::newRow("another option") << names::kActiveLinkOption << "attributes.html";
    }
    void f1ShowsTheTopicOfTheFocus() {
        QFETCH(QString, focus);
        QFETCH(QString, topic);
        window->findChild<QWidget*>(focus)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QTRY_COMPARE(shownTopic(), topic);
    }

    void f1InAnOpenMenuShowsThatMenusTopic_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("intoSubmenu");
        QTest::addColumn<QString>("topic");
        QTest::newRow("File") << int(Qt::Key_F) << false << "menu-file.html";
        QTest::newRow("Attributes") << int(Qt::Key_A) << false << "menu-attributes.html";
        QTest::newRow("Insert") << int(Qt::Key_I) << false << "menu-insert.html";
        QTest::newRow("Insert > Picture") << int(Qt::Key_I) << true << "menu-insert.html";
        QTest::newRow("Search engines") << int(Qt::Key_S) << false << "mainwindow.html";
        QTest::newRow("Help") << int(Qt::Key_H) << false << "menu-help.html";
    }
    void f1InAnOpenMenuShowsThatMenusTopic() {
        QFETCH(int, key);
        QFETCH(bool, intoSubmenu);
        QFETCH(QString, topic);
        QTest::keyClick(window.get(), Qt::Key(key), Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        if (intoSubmenu) {
            auto* picture = window->findChild<QMenu*>(names::kInsertPictureMenu);
            picture->popup(QPoint(10, 10));
            QTRY_COMPARE(QApplication::activePopupWidget(), picture);
        }
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_F1);
        QTRY_COMPARE(shownTopic(), topic);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }

    // Whatever has the focus in the contrast window, F1 shows its topic.
    void f1InTheContrastWindowShowsItsTopic_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("the grid") << names::kContrastGrid;
        QTest::newRow("Nudge to pass") << names::kNudgeButton;
        QTest::newRow("Close") << names::kContrastCloseButton;
    }
    void f1InTheContrastWindowShowsItsTopic() {
        QFETCH(QString, focus);
        window->ShowContrastWindow();
        ContrastWindow* contrast = window->EnsureContrastWindow();
        QVERIFY(Activate(contrast));
        contrast->findChild<QWidget*>(focus)->setFocus();
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), focus);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QTRY_COMPARE(shownTopic(), QString("contrast.html"));
    }

    void f1InTheMetaWindowsDoesNothing() {
        for (MetaWindow* meta : {static_cast<MetaWindow*>(window->EnsureKeywordsWindow()),
                                 static_cast<MetaWindow*>(window->EnsureDescriptionWindow())}) {
            meta->ShowWindow();
            QVERIFY(Activate(meta));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
            QTest::qWait(50);
        }
        QVERIFY(window->findChildren<HelpWindow*>().isEmpty());
    }

    // A keyboard-only user closes help without the window manager. In a box
    // with words in it, Escape takes them back first.
    void keysCloseTheHelpWindow_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QTestEventList>("keys");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("left");
        QTestEventList escape;
        escape.addKeyClick(Qt::Key_Escape);
        QTestEventList controlW;
        controlW.addKeyClick(Qt::Key_W, Qt::ControlModifier);
        QTestEventList twoEscapes = escape;
        twoEscapes.addKeyClick(Qt::Key_Escape);
        QTest::newRow("Escape in the topic")
            << names::kHelpTopicPane << "" << escape << false << "";
        QTest::newRow("Ctrl+W in the contents")
            << names::kHelpContents << "" << controlW << false << "";
        QTest::newRow("Ctrl+W in a filled filter")
            << names::kHelpIndexFilter << "copy" << controlW << false << "copy";
        QTest::newRow("Escape in an empty filter")
            << names::kHelpIndexFilter << "" << escape << false << "";
        QTest::newRow("Escape in a filled filter clears it")
            << names::kHelpIndexFilter << "copy" << escape << true << "";
        QTest::newRow("second Escape closes")
            << names::kHelpIndexFilter << "copy" << twoEscapes << false << "";
    }
    void keysCloseTheHelpWindow() {
        QFETCH(QString, focus);
        QFETCH(QString, typed);
        QFETCH(QTestEventList, keys);
        QFETCH(bool, open);
        QFETCH(QString, left);
        ShowHelpTopics("tagpal.hlp");
        HelpWindow* help = helpWindow("tagpal.hlp");
        QVERIFY(help != nullptr && Activate(help));
        auto* control = ChildOf(help, focus);
        if (auto* box = qobject_cast<QLineEdit*>(control)) {
            help->findChild<QTabWidget*>(names::kHelpTabs)->setCurrentWidget(box->parentWidget());
            box->setText(typed);
        }
        control->setFocus();
        QTRY_VERIFY(control->hasFocus());
        keys.simulate(control);
        QTRY_COMPARE(help->isVisible(), open);
        if (auto* box = qobject_cast<QLineEdit*>(control)) {
            QCOMPARE(box->text(), left);
        }
        // Closed is only hidden: F1 brings the same window back.
        ShowHelpTopics("tagpal.hlp");
        QTRY_VERIFY(help->isVisible());
    }

    // H and Shift+H in the topic: the caret at the heading's start, and the
    // heading said with its level; at either end, the caret stays and the
    // end is said.
    void headingKeysMoveThroughTheTopic_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("fromTheEnd");
        QTest::addColumn<QTestEventList>("keys");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("said");
        const auto keys = [](std::initializer_list<Qt::KeyboardModifiers> presses) {
            QTestEventList list;
            for (Qt::KeyboardModifiers modifiers : presses) {
                list.addKeyClick(Qt::Key_H, modifiers);
            }
            return list;
        };
        const Qt::KeyboardModifiers next = Qt::NoModifier;
        const Qt::KeyboardModifiers back = Qt::ShiftModifier;
        QTest::newRow("H from the title")
            << "keyboard.html" << false << keys({next}) << "Main window"
            << "Main window, heading level 2";
        QTest::newRow("H into a level 3")
            << "keyboard.html" << false << keys({next, next}) << "Focus order"
            << "Focus order, heading level 3";
        QTest::newRow("Shift+H back")
            << "keyboard.html" << false << keys({next, next, next, back}) << "Focus order"
            << "Focus order, heading level 3";
        QTest::newRow("Shift+H back to the title")
            << "keyboard.html" << false << keys({next, back}) << "Keyboard"
            << "Keyboard, heading level 1";
        QTest::newRow("Shift+H at the title")
            << "keyboard.html" << false << keys({back}) << "Keyboard"
            << "No earlier headings";
        QTest::newRow("Shift+H from the end")
            << "keyboard.html" << true << keys({back}) << "Help window"
            << "Help window, heading level 2";
        QTest::newRow("H after the last")
            << "contrast.html" << true << keys({back, next}) << "Rows for colour visions"
            << "No more headings";
    }
    void headingKeysMoveThroughTheTopic() {
        QFETCH(QString, page);
        QFETCH(bool, fromTheEnd);
        QFETCH(QTestEventList, keys);
        QFETCH(QString, line);
        QFETCH(QString, said);
        ShowHelpTopics("tagpal.hlp");
        HelpWindow* help = helpWindow("tagpal.hlp");
        QVERIFY(help != nullptr && Activate(help));
        auto* pane = ChildOf<QTextBrowser>(help, names::kHelpTopicPane);
        pane->setSource(pane->source().resolved(QUrl(page)));
        QTRY_COMPARE(shownTopic(), page);
        pane->setFocus();
        QTRY_VERIFY(pane->hasFocus());
        if (fromTheEnd) {
            QTest::keyClick(pane, Qt::Key_End, Qt::ControlModifier);
        }
        keys.simulate(pane);
        const QTextCursor caret = pane->textCursor();
        QCOMPARE(caret.block().text().trimmed(), line);
        QCOMPARE(caret.position(), caret.block().position());
        QVERIFY(!caret.hasSelection());
        QVERIFY(pane->viewport()->rect().contains(pane->cursorRect()));
        QVERIFY(SpokenNote::Of(help) != nullptr);
        QCOMPARE(SpokenNote::Of(help)->accessibleName(), said);
        // Down reads on from the heading: the caret goes to the line below.
        QTest::keyClick(pane, Qt::Key_Down);
        QCOMPARE(pane->textCursor().block(), caret.block().next());
    }

    // H is a letter like any other in the boxes of the help window.
    void hTypesInTheHelpBoxes() {
        ShowHelpTopics("tagpal.hlp");
        HelpWindow* help = helpWindow("tagpal.hlp");
        QVERIFY(help != nullptr && Activate(help));
        auto* search = help->findChild<QHelpSearchQueryWidget*>();
        QVERIFY(search != nullptr);
        const QList<QLineEdit*> boxes = {ChildOf<QLineEdit>(help, names::kHelpIndexFilter),
                                         search->findChild<QLineEdit*>()};
        for (QLineEdit* box : boxes) {
            QVERIFY(box != nullptr);
            auto* tabs = help->findChild<QTabWidget*>(names::kHelpTabs);
            QWidget* page = box;
            while (page != nullptr && tabs->indexOf(page) < 0) {
                page = page->parentWidget();
            }
            QVERIFY(page != nullptr);
            tabs->setCurrentWidget(page);
            box->setFocus();
            QTRY_VERIFY(box->hasFocus());
            QTest::keyClicks(box, "hH");
            QCOMPARE(box->text(), QString("hH"));
        }
    }

    void helpWindowSearchesAndClosesWithTheProgram() {
        ShowHelpTopics("tagpal.hlp");
        HelpWindow* help = helpWindow("tagpal.hlp");
        QVERIFY(help != nullptr);
        QHelpSearchEngine* search = help->Engine()->searchEngine();
        QSignalSpy finished(search, &QHelpSearchEngine::searchingFinished);
        search->search("clipboard");
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY2(finished.first().first().toInt() > 0, "full-text search found nothing");

        QPointer<HelpWindow> alive = help;
        window->Exit();
        QTRY_VERIFY(!window->isVisible());
        QVERIFY(alive.isNull() || !alive->isVisible());
    }

    void helpWritesNothingBesideTheDocuments() {
        const auto snapshot = [] {
            QStringList files;
            QDirIterator it(HelpFolder(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                it.next();
                files << it.filePath() + ' ' + QString::number(it.fileInfo().size()) + ' ' +
                             it.fileInfo().lastModified().toString(Qt::ISODateWithMs);
            }
            files.sort();
            return files;
        };
        const QStringList before = snapshot();
        QVERIFY(!before.isEmpty());
        ShowHelpTopics("tagpal.hlp");
        ShowHelpTopics("fendrel.hlp");
        QSignalSpy finished(helpWindow("tagpal.hlp")->Engine()->searchEngine(),
                            &QHelpSearchEngine::searchingFinished);
        helpWindow("tagpal.hlp")->Engine()->searchEngine()->search("colour");
        QTRY_COMPARE(finished.size(), 1);
        window.reset();
        QCOMPARE(snapshot(), before);
    }

    // The engine reads its contents and index on threads of its own. Run on
    // its own with every thread starting late, as on a busy machine, a window
    // closed at once shows whether those threads outlive what they read: a
    // crash, in either build, if they do.
    void aWindowClosedAtOnceOutlivesItsEngineThreads() {
        ShowHelpTopics("tagpal.hlp");
        QPointer<HelpWindow> help = helpWindow("tagpal.hlp");
        QVERIFY(help != nullptr);
        QCoreApplication::processEvents(); // the engine starts its threads
        window.reset();
        QVERIFY(help.isNull());
    }

    void aDocumentThatIsNotThereIsReported() {
        const QString text = messageFrom([] { ShowHelpTopics("nosuch.hlp"); });
        // The folder as the system writes paths (backslashes on Windows).
        QVERIFY2(text.contains("nosuch.hlp") &&
                     text.contains(QDir::toNativeSeparators(HelpFolder())),
                 qPrintable(text));
        QVERIFY(helpWindow("nosuch.hlp") == nullptr);
        // A name that tries to leave the data folder is not a document at all.
        const QString escape = messageFrom([] { ShowHelpTopics("../../etc/passwd.hlp"); });
        QVERIFY2(escape.contains("not a help document"), qPrintable(escape));
    }

    void aTopicNumberThatIsNotMappedIsReported() {
        const QString text = messageFrom([] { ShowHelpContext(4242); });
        QVERIFY2(text.contains("4242") && text.contains("tagpal.hlp"), qPrintable(text));
    }
};

PALLUX_WINDOW_TEST(HelpTest)
#include "HelpTest.moc"
