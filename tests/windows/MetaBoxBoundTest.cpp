// The META boxes hold a bounded number of characters, so typing stays quick
// whatever was pasted: text past the bound is left out, what the box held is
// kept, and the user is told once, without a modal box.
#include "TestSupport.h"
#include "WindowTestMain.h"
#include "core/meta/MetaTags.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/metawindows/DescriptionWindow.h"
#include "gui/metawindows/KeywordsWindow.h"
#include "gui/widgets/BoundedLineEdit.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

namespace {

constexpr int kBound = BoundedLineEdit::kMetaBoxBound;

// One emoji: two UTF-16 units.
const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80");

} // namespace

class MetaBoxBoundTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> window;

    // Every META box, opened the way a user opens it.
    QList<BoundedLineEdit*> boxes() {
        KeywordsWindow* keywords = window->EnsureKeywordsWindow();
        DescriptionWindow* description = window->EnsureDescriptionWindow();
        keywords->ShowWindow();
        description->ShowWindow();
        QList<BoundedLineEdit*> all = keywords->findChildren<BoundedLineEdit*>();
        all += description->findChildren<BoundedLineEdit*>();
        return all;
    }

    static void paste(QLineEdit* box) {
        Activate(box->window());
        box->setFocus();
        QTest::keySequence(box, QKeySequence::Paste);
    }

private slots:
    void init() {
        window = std::make_unique<MainWindow>();
        window->StartUp();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() {
        window.reset();
        QApplication::clipboard()->clear();
    }

    void everyMetaBoxIsBounded() {
        const QList<BoundedLineEdit*> all = boxes();
        QCOMPARE(all.size(), meta::kKeywordBoxCount + 1);
        for (BoundedLineEdit* box : all) {
            QVERIFY2(box->Bound() >= 4096, qPrintable(box->objectName()));
        }
    }

    // Pasted text is cut at the bound wherever the cursor stands; what the box
    // held stays, and one notice says text was left out.
    void pasteIsCutAtTheBound_data() {
        QTest::addColumn<QString>("held");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("expected");
        const QString tenMegabytes(10 << 20, QChar('k'));
        QTest::newRow("ten megabytes into an empty box")
            << QString() << 0 << tenMegabytes << tenMegabytes.left(kBound);
        QTest::newRow("one past the bound")
            << QString() << 0 << QString(kBound + 1, 'x') << QString(kBound, 'x');
        QTest::newRow("after what the box holds")
            << "held " << 5 << tenMegabytes << "held " + tenMegabytes.left(kBound - 5);
        QTest::newRow("before what the box holds")
            << "held" << 0 << tenMegabytes << tenMegabytes.left(kBound - 4) + "held";
        // The bound falls between the two halves of the emoji: all of it goes.
        QTest::newRow("an emoji across the bound")
            << QString() << 0 << QString(kBound - 1, 'e') + kEmoji + "tail"
            << QString(kBound - 1, 'e');
    }
    void pasteIsCutAtTheBound() {
        QFETCH(QString, held);
        QFETCH(int, cursor);
        QFETCH(QString, pasted);
        QFETCH(QString, expected);
        for (BoundedLineEdit* box : boxes()) {
            box->setText(held);
            box->setCursorPosition(cursor);
            QSignalSpy told(box, &BoundedLineEdit::cutAtBound);
            QApplication::clipboard()->setText(pasted);
            paste(box);
            QCOMPARE(box->text(), expected);
            QCOMPARE(told.count(), 1);
            QCOMPARE(QToolTip::text(), box->CutNotice());
            QVERIFY(QApplication::activeModalWidget() == nullptr);
        }
        // The tags are built from the boxes as they stand.
        QCOMPARE(window->EnsureDescriptionWindow()->Tag().toStdString(),
                 meta::BuildDescriptionTag(expected.toStdString()));
    }

    // Typing into a full box: the keys past the bound are left out, and the
    // user is told once, not once per key. Room made again, the next cut is
    // news again.
    void typingPastTheBoundTellsOnce() {
        for (BoundedLineEdit* box : boxes()) {
            box->setText(QString(kBound - 2, 'a'));
            box->end(false);
            QSignalSpy told(box, &BoundedLineEdit::cutAtBound);
            Activate(box->window());
            box->setFocus();
            QTest::keyClicks(box, "bcdefgh");
            QCOMPARE(box->text(), QString(kBound - 2, 'a') + "bc");
            QCOMPARE(told.count(), 1);
            QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClicks(box, "xyz");
            QCOMPARE(box->text(), QString(kBound - 2, 'a') + "xy");
            QCOMPARE(told.count(), 2);
        }
    }

    // The box's own context menu: the toolkit's entries, greyed as the
    // toolkit greys them (Paste whenever the box can be written, since asking
    // the clipboard first could wait on a silent owner), and its Paste cut at
    // the bound like Ctrl+V.
    void contextMenuOffersTheEditCommandsAndPastesBounded() {
        BoundedLineEdit* box = boxes().front();
        Activate(box->window());
        box->setText("held");
        box->setSelection(1, 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                box->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(box, &event);
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QStringList entries;
        QAction* pasteEntry = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) {
                entries << "-";
                continue;
            }
            const QString caption = action->text().section('\t', 0, 0);
            entries << caption + (action->isEnabled() ? "" : " (grey)");
            pasteEntry = caption == "&Paste" ? action : pasteEntry;
        }
        QCOMPARE(entries, QStringList({"&Undo (grey)", "&Redo (grey)", "-", "Cu&t", "&Copy",
                                       "&Paste", "Delete", "-", "Select All"}));
        QVERIFY(pasteEntry != nullptr);
        QSignalSpy told(box, &BoundedLineEdit::cutAtBound);
        QApplication::clipboard()->setText(QString(10 << 20, QChar('k')));
        pasteEntry->trigger();
        menu->close();
        QCOMPARE(box->text(), "h" + QString(kBound - 2, QChar('k')) + "d"); // "el" replaced
        QCOMPARE(told.count(), 1);
    }

    // A text that fits is taken whole and says nothing, lone halves of a
    // character included (they are the user's, not a cut).
    void textThatFitsIsTakenWhole() {
        const QString fits = QString(kBound - 3, 'f') + QChar(0xD800) + "x";
        for (BoundedLineEdit* box : boxes()) {
            box->clear();
            QSignalSpy told(box, &BoundedLineEdit::cutAtBound);
            QApplication::clipboard()->setText(fits);
            paste(box);
            QCOMPARE(box->text(), fits);
            QCOMPARE(told.count(), 0);
        }
    }
};

PALLUX_WINDOW_TEST(MetaBoxBoundTest)
#include "MetaBoxBoundTest.moc"
