// The two META tag windows and the commands that copy snippets and the page,
// driven through the main window the way a user reaches them.
#include "TestSupport.h"
#include "WindowTestMain.h"
#include "core/snippets/InsertSnippets.h"
#include "core/snippets/SearchBoxes.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/metawindows/DescriptionWindow.h"
#include "gui/metawindows/KeywordsWindow.h"
#include "gui/widgets/CenterWindow.h"
#include "gui/widgets/ObjectNames.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace {

// The copied page puts LF before CR between its lines, the reverse of the usual CR LF. The split
// has to use this exact order for the line indexes checked below to hold.
const QString kLfCr = QStringLiteral("\n\r");

// Box numbers start at zero, so KeywordsBox(4) is "Text1(4)", the fifth box; the tests use 0 to 5.
QString KeywordsBox(int i) {
    return QString("Text1(%1)").arg(i);
}

// Types the text key by key; keys beyond ASCII (a direction control, say)
// arrive as the keyboard sends them, a key without a code carrying the text.
void TypeText(QWidget* box, const QString& text) {
    // The loop goes by UTF-16 unit, so a character beyond U+FFFF would arrive as two separate
    // halves. The typed rows below hold none; the emoji row is pasted instead.
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(box, c.toLatin1());
        } else {
            // An unknown key code leaves the line edit nothing but the attached text to insert.
            // The release completes the pair, as keyClick() does for ASCII.
            QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

} // namespace

// Qt Test runs init() and cleanup() around each test function and each of its data rows, so every
// row gets a fresh main window. The clipboard belongs to the application and outlives them, so a
// test must not take its earlier content for granted.
class MetaWindowsTest : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    // Reads the clipboard at the moment of the call. After a key press it is compared with
    // QTRY_COMPARE, which calls it again until the copy has arrived.
    QString clipboard() { return QApplication::clipboard()->text(); }

private slots:
    void init() {
        // Set before the main window starts, so whatever it formats through the default locale is
        // the same on every machine. QLocale::system() is not affected by this.
        QLocale::setDefault(QLocale::c());
        QVERIFY(StartMainWindow());
    }
    // The META windows are found as children of the main window, so they are destroyed with it and
    // the next row starts without them.
    void cleanup() { window.reset(); }

    // Copying the minimal page needs the tags of both META windows, so the command creates them,
    // but it must not put them on the screen.
    void minimalPageCreatesTheMetaWindowsHidden() {
        QCOMPARE(window->findChild<KeywordsWindow*>(), nullptr);
        QCOMPARE(window->findChild<DescriptionWindow*>(), nullptr);
        // The two readings around the trigger enclose the moment the page was stamped, which the
        // test cannot know exactly.
        const QDateTime before = QDateTime::currentDateTime();
        action(names::kFileAddminEntry)->trigger();
        const QDateTime after = QDateTime::currentDateTime();
        auto* keywords = window->findChild<KeywordsWindow*>();
        auto* description = window->findChild<DescriptionWindow*>();
        QVERIFY(keywords != nullptr && description != nullptr);
        QVERIFY(!keywords->isVisible() && !description->isVisible());

        // Seventeen separators make 18 lines, index 0 to 17. The fixed count is what lets the
        // checks below address lines by number.
        const QStringList lines = clipboard().split(kLfCr);
        QCOMPARE(lines.size(), 18);
        QCOMPARE(lines[0], QString("<HTML>"));
        QCOMPARE(lines[1], window->BodyTag());
        // The moment of the copy in the system's general format (short date,
        // long time), as the system formats it: in the C locale the tests
        // pin on Linux, and in Windows' own, which no test can pin.
        QVERIFY2(lines[3].startsWith("<!--This page was created ") && lines[3].endsWith("-->"),
                 qPrintable(lines[3]));
        // The opening "<!--This page was created " is 26 characters long and "-->" is 3, so what
        // remains is the bare date and time.
        const QString moment = lines[3].mid(26).chopped(3);
        const QLocale system = QLocale::system();
        bool found = false;
        // Tries every whole second between the two readings. Dropping the milliseconds first
        // matters: from 12:00:00.900 to 12:00:01.100 the loop tries :00 and :01, whereas steps
        // from .900 would jump to :01.900, past the end, and miss :01.
        for (QDateTime second = before.addMSecs(-before.time().msec()); second <= after && !found;
             second = second.addSecs(1)) {
            found = moment == system.toString(second.date(), QLocale::ShortFormat) + ' ' +
                                  system.toString(second.time(), QLocale::LongFormat);
        }
        QVERIFY2(found, qPrintable(moment));
        // The loop above builds its expectation with the same QLocale formats, so this pattern
        // checks the shape on its own: a day of one or two digits, a three-letter month, a
        // four-digit year, the time to the second and one last word without spaces.
        if (system.name() == "C") {
            QVERIFY2(QRegularExpression(R"(^\d\d? \w{3} \d{4} \d\d:\d\d:\d\d \S+$)")
                         .match(moment)
                         .hasMatch(),
                     qPrintable(moment));
        }
        // Nothing was typed, so both tags are empty, yet each keeps its line. That is why </HEAD>
        // stays at index 7 with or without tags.
        QCOMPARE(lines[5], QString());
        QCOMPARE(lines[6], QString());
        QCOMPARE(lines[7], QString("</HEAD>"));
        QCOMPARE(lines[17], QString("</HTML>"));
    }

    void minimalPageCarriesTheTagsAsShown() {
        window->ShowKeywordsWindow();
        window->ShowDescriptionWindow();
        QTest::keyClicks(child(window->EnsureKeywordsWindow(), KeywordsBox(0)), "html");
        QTest::keyClicks(child(window->EnsureDescriptionWindow(), names::kDescriptionBox),
                         "Hand-made pages");
        // End moves the slider to its maximum, which gives the FF in the expected BGCOLOR
        // "#0000FF". The key goes to the focus widget, so the slider must really have taken the
        // focus.
        window->findChild<QWidget*>(names::kBlueSlider)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        window->EnsureDescriptionWindow()->Done();

        action(names::kFileAddminEntry)->trigger();
        const QStringList lines = clipboard().split(kLfCr);
        QCOMPARE(lines[1], QString(R"(<BODY BGCOLOR= "#0000FF" TEXT="#404040" LINK="#404040" )"
                                   R"(VLINK="#404040" ALINK="#404040" >)"));
        // The five untouched boxes each hold one space, and the six texts are joined by bare
        // commas, hence "html, , , , , ".
        QCOMPARE(lines[5], QString(R"(<meta name="keywords" content="html, , , , , ">)"));
        QCOMPARE(lines[6], QString(R"(<meta name="description" content="Hand-made pages">)"));
    }

    // The form of the route string decides how it is driven: "Alt+" and a letter is a key press, a
    // name starting with "mnu_" is a menu entry, anything else is the object name of a button to
    // click. A new row has to fit one of these.
    void openingByButtonMenuAndAccessKey_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<QString>("title");
        QTest::newRow("Meta Key button")
            << names::kMetaKeyButton << names::kKeywordsWindow << "Meta Keywords";
        QTest::newRow("File menu keywords")
            << names::kFileMetakeysEntry << names::kKeywordsWindow << "Meta Keywords";
        QTest::newRow("Alt+M") << "Alt+M" << names::kKeywordsWindow << "Meta Keywords";
        QTest::newRow("Meta Con button")
            << "Command4" << names::kDescriptionWindow << "Meta description";
        QTest::newRow("File menu contents")
            << names::kFileMetacontentsEntry << names::kDescriptionWindow << "Meta description";
        QTest::newRow("Alt+E") << "Alt+E" << names::kDescriptionWindow << "Meta description";
    }
    void openingByButtonMenuAndAccessKey() {
        QFETCH(QString, route);
        QFETCH(QString, windowName);
        QFETCH(QString, title);
        if (route.startsWith("Alt+")) {
            QTest::keyClick(window.get(), route.back().toLatin1(), Qt::AltModifier);
        } else if (route.startsWith("mnu_")) {
            action(route.toUtf8().constData())->trigger();
        } else {
            QTest::mouseClick(child(window.get(), route), Qt::LeftButton);
        }
        QWidget* meta = nullptr;
        // The lookup is repeated on every retry, because the window may not exist until the event
        // has been handled. The assignment also leaves the pointer set for the checks that follow.
        QTRY_VERIFY((meta = window->findChild<QWidget*>(windowName)) && meta->isVisible());
        QCOMPARE(meta->windowTitle(), title);
        QVERIFY(!meta->windowIcon().pixmap(32).isNull());
        // The window is a child of the main window in the object tree and still a top-level window
        // of its own.
        QVERIFY(meta->isWindow());
        QVERIFY(!meta->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!meta->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes mean the user cannot resize it.
        QCOMPARE(meta->minimumSize(), meta->maximumSize());
        // Off Wayland a dependent of the main window, above it and out of the
        // task bar.
        QCOMPARE(meta->windowHandle()->transientParent(), window->windowHandle());
        // Centred on the screen when first created; the frame the window system
        // adds once it is shown may shift it by its own width.
        const QRect screen = meta->screen()->geometry();
        // The tolerance is the width the frame adds, plus one pixel for the rounding of center().
        // A frame of 1 pixel on each side gives 3, no frame gives 1.
        const int frame = meta->frameGeometry().width() - meta->width() + 1;
        QVERIFY(qAbs(meta->frameGeometry().center().x() - screen.center().x()) <= frame);
        QVERIFY(qAbs(meta->frameGeometry().center().y() - screen.center().y()) <= frame);
        // Focus follows activation, which the window system may deliver late, so this is retried.
        QTRY_COMPARE(QApplication::focusWidget()->objectName(),
                     windowName == names::kKeywordsWindow ? KeywordsBox(0)
                                                          : QString(names::kDescriptionBox));
        // The main window stays usable beside it.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void keywordsTagFollowsTypingPastingAndClear() {
        KeywordsWindow* keywords = window->EnsureKeywordsWindow();
        keywords->ShowWindow();
        // The spaces the boxes start with do not count as keywords: the tag stays empty until
        // something is entered.
        QCOMPARE(keywords->Tag(), QString());
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(child<QLineEdit>(keywords, KeywordsBox(i))->text(),
                     QString(i == 0 ? "" : " "));
        }
        QTest::keyClicks(child(keywords, KeywordsBox(0)), "html");
        QCOMPARE(keywords->Tag(), QString(R"(<meta name="keywords" content="html, , , , , ">)"));

        QApplication::clipboard()->setText("pasted");
        auto* fifth = child<QLineEdit>(keywords, KeywordsBox(4));
        // The fifth box already holds a space. Selecting it lets the paste replace it; otherwise
        // the space would show up beside "pasted" in the tag.
        fifth->selectAll();
        QTest::keySequence(fifth, QKeySequence::Paste);
        QCOMPARE(keywords->Tag(),
                 QString(R"(<meta name="keywords" content="html, , , ,pasted, ">)"));

        // Clear empties the boxes completely, the initial spaces included. "web" in the fourth box
        // therefore gives ",,,web,," with no blanks between the commas.
        QTest::mouseClick(child(keywords, "Command3"), Qt::LeftButton); // C&lear
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(child<QLineEdit>(keywords, KeywordsBox(i))->text(), QString());
        }
        QCOMPARE(keywords->Tag(), QString());
        QTest::keyClicks(child(keywords, KeywordsBox(3)), "web");
        QCOMPARE(keywords->Tag(), QString(R"(<meta name="keywords" content=",,,web,,">)"));

        // A raw double quote would end the content attribute early, so the tag carries &quot;
        // while the box keeps what was typed.
        QTest::keyClicks(child(keywords, KeywordsBox(1)), R"(say "hi")");
        QCOMPARE(keywords->Tag(),
                 QString(R"(<meta name="keywords" content=",say &quot;hi&quot;,,web,,">)"));
    }

    void descriptionTagFollowsTypingAndClear() {
        DescriptionWindow* description = window->EnsureDescriptionWindow();
        description->ShowWindow();
        auto* box = child<QLineEdit>(description, names::kDescriptionBox);
        QTest::keyClicks(box, "Hand-made pages");
        QCOMPARE(description->Tag(),
                 QString(R"(<meta name="description" content="Hand-made pages">)"));
        // Deleting the text leaves an empty tag, not an empty box.
        for (int i = 0; i < 15; ++i) {
            // "Hand-made pages" has 15 characters, so 15 backspaces leave the box exactly empty.
            QTest::keyClick(box, Qt::Key_Backspace);
        }
        QCOMPARE(description->Tag(), QString(R"(<meta name="description" content="">)"));
        QTest::keyClicks(box, "x");
        // The "x" gives Clear something to remove. Unlike deleting by hand, Clear takes away the
        // whole tag, not just its content.
        QTest::mouseClick(child(description, "Command3"), Qt::LeftButton);
        QCOMPARE(box->text(), QString());
        QCOMPARE(description->Tag(), QString());
        // With automatic format detection QLabel could render the tag as rich text instead of
        // showing its markup.
        QCOMPARE(child<QLabel>(description, "Label2")->textFormat(), Qt::PlainText);
    }

    void copiedTagIsSafeMarkup_data() {
        // Typed with keys or pasted from the clipboard into the first box; the
        // copied tag holds markup a page reads back as the text, and the count
        // says how long that text is.
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tag");
        // An empty count means the row makes no claim about it; the keyword rows leave it empty.
        QTest::addColumn<QString>("count");
        // The length is given because a NUL ends a C string: without it the text would be just
        // "a".
        const QString nul = QString::fromUtf8("a\0b", 3);
        // Typed entities are text like any other: each ampersand is escaped again, and the count
        // is that of the 14 characters typed.
        QTest::newRow("typed entity")
            << names::kDescriptionWindow << false << "&lt;b&gt; & co"
            << R"(<meta name="description" content="&amp;lt;b&amp;gt; &amp; co">)"
            << "14 characters";
        // CR LF becomes one space, tab and NUL one space each, so 18 characters pasted are counted
        // as 17.
        QTest::newRow("pasted lines, tab and NUL")
            << names::kDescriptionWindow << true << "one\r\ntwo\tthree " + nul
            << R"(<meta name="description" content="one two three a b">)"
            << "17 characters";
        // The override U+202E is closed with U+202C so that it cannot reorder the markup after it.
        // The added character counts: 1 + 4 + 1 = 6.
        QTest::newRow("typed override")
            << names::kDescriptionWindow << false << QString::fromUtf8("\u202Eevil")
            << QString::fromUtf8("<meta name=\"description\" content=\"\u202Eevil\u202C\">")
            << "6 characters";
        // 158 letters, one space for the CR LF and one letter make 160. Counting CR and LF
        // separately would give 161.
        QTest::newRow("pasted line break at the length search engines show")
            << names::kDescriptionWindow << true << QString(158, 'x') + "\r\nx"
            << QString("<meta name=\"description\" content=\"%1 x\">").arg(QString(158, 'x'))
            << "160 characters";
        // The count goes by code point: emoji, space, "e" and the combining accent are 4, although
        // the emoji takes two UTF-16 units.
        QTest::newRow("pasted emoji and combining mark unchanged")
            << names::kDescriptionWindow << true << QString::fromUtf8("\U0001F600 e\u0301")
            << QString::fromUtf8("<meta name=\"description\" content=\"\U0001F600 e\u0301\">")
            << "4 characters";
        // The isolate is closed with U+2069 inside its own keyword, before the comma, so the
        // following keywords are outside it.
        QTest::newRow("keyword pasted with a line break and an open isolate")
            << names::kKeywordsWindow << true << QString::fromUtf8("a\nb\u2067c")
            << QString::fromUtf8("<meta name=\"keywords\" content=\"a b\u2067c\u2069, , , , , \">")
            << QString();
        QTest::newRow("keyword typed with an ampersand")
            << names::kKeywordsWindow << false << "R&D"
            << R"(<meta name="keywords" content="R&amp;D, , , , , ">)" << QString();
    }
    void copiedTagIsSafeMarkup() {
        QFETCH(QString, windowName);
        QFETCH(bool, paste);
        QFETCH(QString, text);
        QFETCH(QString, tag);
        QFETCH(QString, count);
        // The two window classes are different pointer types, so one branch is cast to the shared
        // base for the conditional to have a type.
        MetaWindow* meta = windowName == names::kKeywordsWindow
                               ? static_cast<MetaWindow*>(window->EnsureKeywordsWindow())
                               : window->EnsureDescriptionWindow();
        meta->ShowWindow();
        QVERIFY(Activate(meta));
        auto* box = child<QLineEdit>(
            meta, windowName == names::kKeywordsWindow ? KeywordsBox(0) : names::kDescriptionBox);
        if (paste) {
            QApplication::clipboard()->setText(text);
            QTest::keySequence(box, QKeySequence::Paste);
        } else {
            TypeText(box, text);
        }
        // The box keeps the text exactly as entered, line breaks and NUL included. Replacing and
        // escaping show in the tag and the count, not here.
        QTRY_COMPARE(box->text(), text);
        QTest::mouseClick(child(meta, "Command1"), Qt::LeftButton);
        QTRY_COMPARE(clipboard(), tag);
        if (!count.isEmpty()) {
            // The cast holds because each row with a count names the description window. A count
            // on a keyword row would make it invalid.
            QCOMPARE(static_cast<DescriptionWindow*>(meta)->CountText(), count);
        }
    }

    void copyAndDoneKeepTheText_data() {
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("tag");
        // The "<" stays as it is in both tags; inside a quoted attribute value it needs no
        // escaping, unlike "&" and the double quote.
        QTest::newRow("keywords") << names::kKeywordsWindow << "Text1(0)"
                                  << R"(<meta name="keywords" content="a<b, , , , , ">)";
        QTest::newRow("description") << names::kDescriptionWindow << names::kDescriptionBox
                                     << R"(<meta name="description" content="a<b">)";
    }
    void copyAndDoneKeepTheText() {
        QFETCH(QString, windowName);
        QFETCH(QString, box);
        QFETCH(QString, tag);
        MetaWindow* meta = windowName == names::kKeywordsWindow
                               ? static_cast<MetaWindow*>(window->EnsureKeywordsWindow())
                               : window->EnsureDescriptionWindow();
        meta->ShowWindow();
        // Qt matches access keys in the active window, so without this Alt+C and Alt+D might not
        // reach the META window.
        QVERIFY(Activate(meta));
        QTest::keyClicks(child(meta, box), "a<b");
        QTest::keyClick(meta, Qt::Key_C, Qt::AltModifier);
        QTRY_COMPARE(clipboard(), tag);

        QTest::keyClick(meta, Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(!meta->isVisible());
        // Done hides the window without destroying it, so the same pointer is shown again and must
        // still give the same tag.
        windowName == names::kKeywordsWindow ? window->ShowKeywordsWindow()
                                             : window->ShowDescriptionWindow();
        QVERIFY(meta->isVisible());
        QCOMPARE(meta->Tag(), tag);

        // An empty tag replaces whatever the clipboard held.
        QVERIFY(Activate(meta));
        QTest::keyClick(meta, Qt::Key_L, Qt::AltModifier);
        // Waits until Clear has taken effect; copying sooner could pick up the old tag.
        QTRY_COMPARE(meta->Tag(), QString());
        QTest::mouseClick(child(meta, "Command1"), Qt::LeftButton);
        QCOMPARE(clipboard(), QString());
    }

    void focusOrderOfTheMetaWindows_data() {
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<QStringList>("order");
        // The first box is listed again at the end, so the test also covers the wrap-around: 11
        // names for ten presses of Tab.
        QTest::newRow("keywords") << names::kKeywordsWindow
                                  << QStringList{"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)",
                                                 "Text1(4)", "Text1(5)", "Command1", "Command2",
                                                 "Command3", "Command4", "Text1(0)"};
        QTest::newRow("description")
            << names::kDescriptionWindow
            << QStringList{names::kDescriptionBox, "Command1", "Command2", "Command3", "Command4",
                           names::kDescriptionBox};
    }
    void focusOrderOfTheMetaWindows() {
        QFETCH(QString, windowName);
        QFETCH(QStringList, order);
        MetaWindow* meta = windowName == names::kKeywordsWindow
                               ? static_cast<MetaWindow*>(window->EnsureKeywordsWindow())
                               : window->EnsureDescriptionWindow();
        meta->ShowWindow();
        QVERIFY(Activate(meta));
        // The first name is taken before any Tab, which makes the initial focus part of the
        // comparison.
        QStringList seen{QApplication::focusWidget()->objectName()};
        for (int i = 1; i < order.size(); ++i) {
            // Each Tab goes to whichever widget has the focus by then, so one wrong step shows in
            // the rest of the list too.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(seen, order);
    }

    void snippetCommandsCopyTheirSnippet_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("expected");
        // The expected text comes from the snippet functions themselves. The rows therefore check
        // that each entry copies its own snippet, not what the snippet says.
        const auto row = [](const char* entry, std::string text) {
            QTest::newRow(entry) << entry << QString::fromStdString(text);
        };
        row(names::kInsertPictureLeftEntry, snippets::PictureLeft());
        row(names::kInsertPictureRightEntry, snippets::PictureRight());
        row(names::kInsertPictureCenterEntry, snippets::PictureCenter());
        row(names::kInsertPictureLinkPageEntry, snippets::PictureLinkPage());
        row(names::kInsertPictureLinkFileEntry, snippets::PictureLinkFile());
        row(names::kInsertTextLinkEntry, snippets::TextLinkPage());
        row(names::kInsertTextFileEntry, snippets::TextLinkFile());
        row(names::kInsertMailLinkEntry, snippets::MailLink());
        row(names::kInsertUpdateNotifyEntry, snippets::UpdateNotifier());
        row(names::kInsertCommentsEntry, snippets::Comments());
        row(names::kSearchAltavistaEntry, snippets::SearchAltaVista());
        row(names::kSearchLycosEntry, snippets::SearchLycos());
        row(names::kSearchYahooEntry, snippets::SearchYahoo());
    }
    void snippetCommandsCopyTheirSnippet() {
        QFETCH(QString, entry);
        QFETCH(QString, expected);
        // A known text goes in first, so a command that copied nothing could not pass on what an
        // earlier row left behind.
        QApplication::clipboard()->setText("before");
        action(entry.toUtf8().constData())->trigger();
        QCOMPARE(clipboard(), expected);
    }

    void mainWindowKeepsItsAccessKeysWhileAMetaWindowIsOpen() {
        window->ShowKeywordsWindow();
        // Opening the keywords window may have made it the active one, and Alt+C there copies the
        // keywords tag. The main window has to be active again for the key to mean its BODY tag.
        QVERIFY(Activate(window.get()));
        QApplication::clipboard()->clear();
        QTest::keyClick(window.get(), Qt::Key_C, Qt::AltModifier);
        QTRY_COMPARE(clipboard(), window->BodyTag());
    }

    void everyWindowClosesWithTheMainWindow() {
        window->ShowKeywordsWindow();
        window->ShowDescriptionWindow();
        // A QPointer turns null when its object is deleted. The checks after the exit still go
        // through these two, so the windows are expected to be hidden but alive at that point.
        QPointer<KeywordsWindow> keywords = window->EnsureKeywordsWindow();
        QPointer<DescriptionWindow> description = window->EnsureDescriptionWindow();
        QTest::mouseClick(child(window.get(), "Command1"), Qt::LeftButton); // E&xit
        QTRY_VERIFY(!window->isVisible());
        QVERIFY(!keywords->isVisible());
        QVERIFY(!description->isVisible());
    }
};

// The test class is defined in this source file and not in a header, so its moc code has to be
// included here, after the complete class.
PALLUX_WINDOW_TEST(MetaWindowsTest)
#include "MetaWindowsTest.moc"
