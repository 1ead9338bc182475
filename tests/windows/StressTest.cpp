// Hostile text and event storms: nothing crashes, memory does not grow, and
// the final state is exactly the state of the last event.
#include "TestSupport.h"
#include "WindowTestMain.h"
#include "core/meta/MetaTags.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/metawindows/DescriptionWindow.h"
#include "gui/metawindows/KeywordsWindow.h"
#include "gui/widgets/BoundedLineEdit.h"
#include "gui/widgets/ObjectNames.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <random>

namespace {

// Resident memory of this process, from the kernel.
qint64 ResidentBytes() {
    // A reading that can't be had comes back as -1, both when the file doesn't open and when it
    // has fewer than two fields.
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field counts resident pages, and 4096 turns pages of 4 KiB into bytes: 5000 pages
    // give 20480000.
    return fields.size() > 1 ? fields[1].toLongLong() * 4096 : -1;
}

// Growth allowed over a storm: the allocator's own slack, far below what a
// leak of even a few bytes per event would add up to.
constexpr qint64 kAllowedGrowth = 2 * 1024 * 1024;

// Under AddressSanitizer freed memory is held back in quarantine, so resident
// size says nothing about leaks there; LeakSanitizer checks them instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kResidentSizeMeansSomething = false;
#else
constexpr bool kResidentSizeMeansSomething = true;
#endif

// QVERIFY2 returns only from this helper. A failure marks the test as failed, but the caller still
// runs its remaining checks. A process that shrank gives a negative difference and passes.
void ExpectNoGrowth(qint64 before, qint64 after) {
    if (kResidentSizeMeansSomething) {
        QVERIFY2(after - before < kAllowedGrowth,
                 qPrintable(QString("grew by %1 bytes").arg(after - before)));
    }
}

// The length counts UTF-16 units, not bytes. The piece is 25 units long, so 41944 copies make
// 1048600, and the final cut drops the 24 past 1048576.
QString Megabyte() {
    QString text;
    text.reserve(1 << 20);
    const QString piece = QString::fromUtf8("keyword \"quoted\" <tag> & ");
    while (text.size() < (1 << 20)) {
        text += piece;
    }
    return text.left(1 << 20);
}

} // namespace

// Each test function, and each data row of hostileText, gets its own main window, so no text,
// colour or open meta window carries over from one to the next.
class StressTest : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    // Goes through the clipboard and the paste key, not setText, so the box handles the text as it
    // would a user's paste. Selecting everything first makes the paste replace the old contents,
    // which the callers' comparisons rely on.
    void pasteInto(QLineEdit* box, const QString& text) {
        QApplication::clipboard()->setText(text);
        box->setFocus();
        box->selectAll();
        QTest::keySequence(box, QKeySequence::Paste);
    }

private slots:
    void init() { QVERIFY(StartMainWindow()); }
    void cleanup() { window.reset(); }

    void hostileText_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("a megabyte") << Megabyte();
        QTest::newRow("emoji") << QString::fromUtf8(
            "\xF0\x9F\x98\x80\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD family "
            "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
        QTest::newRow("right to left") << QString::fromUtf8(
            "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 mixed");
        QTest::newRow("combining marks")
            << QString::fromUtf8("e\xCC\x81 a\xCC\x8A\xCC\x81 Z\xCD\x91\xCD\x97\xCD\x97");
        // The literal is broken before b, c and d because they are hex digits: a \x escape takes
        // in every hex digit that follows it, so \x8Bb would be read as one escape.
        QTest::newRow("zero width") << QString::fromUtf8("a\xE2\x80\x8B"
                                                         "b\xE2\x80\x8C"
                                                         "c\xE2\x80\x8D"
                                                         "d\xEF\xBB\xBF");
        QTest::newRow("control characters")
            << QString::fromLatin1("bell\x07 tab\t esc\x1B del\x7F");
        // The NUL is added as a QChar because a conversion from a plain C string would stop at it
        // and lose "after".
        QTest::newRow("NUL") << QString::fromLatin1("before", 6) + QChar(0) + QString("after");
        // Half of a surrogate pair is valid as a QChar but has no valid UTF-8 form, so the
        // toStdString conversions in the test have to put something in its place.
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + QString("x");
    }
    void hostileText() {
        QFETCH(QString, text);
        KeywordsWindow* keywords = window->EnsureKeywordsWindow();
        DescriptionWindow* description = window->EnsureDescriptionWindow();
        keywords->ShowWindow();
        description->ShowWindow();

        auto* keywordBox = keywords->findChild<QLineEdit*>("Text1(2)");
        auto* descriptionBox = description->findChild<QLineEdit*>(names::kDescriptionBox);
        pasteInto(keywordBox, text);
        pasteInto(descriptionBox, text);
        // A paste that fits is kept whole; a longer one up to the box's bound
        // (the megabyte: the rest is left out, see MetaBoxBoundTest).
        const qsizetype kept = std::min<qsizetype>(text.size(), BoundedLineEdit::kMetaBoxBound);
        QCOMPARE(keywordBox->text(), text.left(kept));
        QCOMPARE(descriptionBox->text(), text.left(kept));

        // The expected tag is built from what the boxes hold after the paste, not from the pasted
        // text. This checks that the window passes its boxes to the builder in index order and
        // unchanged; the tag's format itself isn't checked here.
        std::array<std::string, meta::kKeywordBoxCount> boxes;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            boxes[i] =
                keywords->findChild<QLineEdit*>(QString("Text1(%1)").arg(i))->text().toStdString();
        }
        QCOMPARE(keywords->Tag().toStdString(), meta::BuildKeywordsTag(boxes));
        QCOMPARE(description->Tag().toStdString(),
                 meta::BuildDescriptionTag(descriptionBox->text().toStdString()));

        // What Copy hands over is the tag itself, whole.
        description->CopyTag();
        QCOMPARE(QApplication::clipboard()->text(), description->Tag());
        // The box shows the tag's beginning.
        const QString shown = description->findChild<QLabel*>("Label2")->text();
        QVERIFY(description->Tag().startsWith(shown));
        // Every string starts with the empty string, so the check above would pass on a blank
        // label without this one.
        QVERIFY(!shown.isEmpty());
    }

    void sliderStorm() {
        QScrollBar* sliders[] = {window->findChild<QScrollBar*>(names::kRedSlider),
                                 window->findChild<QScrollBar*>(names::kGreenSlider),
                                 window->findChild<QScrollBar*>(names::kBlueSlider)};
        QRadioButton* link = window->findChild<QRadioButton*>(names::kLinkOption);
        // The sliders edit the chosen attribute, so this choice is what makes the final colour
        // appear as LINK in the tag.
        link->setChecked(true);
        // A fixed seed gives the same sequence of events on every run, so a failure can be
        // repeated.
        std::mt19937 random(7);
        std::uniform_int_distribution<int> value(0, 255);
        std::uniform_int_distribution<int> which(0, 2);
        const auto storm = [&](int events) {
            for (int i = 0; i < events; ++i) {
                QScrollBar* slider = sliders[which(random)];
                // Every third event is a step, the rest are jumps to a random value. Among the
                // steps, i = 0 pages down, i = 3 steps up, i = 6 pages down again, because
                // multiples of three alternate between even and odd.
                if (i % 3 == 0) {
                    slider->triggerAction(i % 2 ? QAbstractSlider::SliderSingleStepAdd
                                                : QAbstractSlider::SliderPageStepSub);
                } else {
                    slider->setValue(value(random));
                }
            }
        };
        storm(2000); // warm up caches before measuring
        const qint64 before = ResidentBytes();
        storm(100000);
        // Known values end the storm, so the checks below can tell whether any earlier event still
        // shows.
        sliders[0]->setValue(12);
        sliders[1]->setValue(200);
        sliders[2]->setValue(7);
        QApplication::processEvents();
        ExpectNoGrowth(before, ResidentBytes());

        QCOMPARE(window->findChild<QLabel*>(names::kGreenReadout)->text(), QString("200"));
        // The read-out has no leading zero, while the tag pads each channel to two digits: 12, 200
        // and 7 become 0C, C8 and 07.
        QCOMPARE(window->findChild<QLabel*>(names::kBlueHexReadout)->text(), QString("7"));
        QVERIFY2(window->BodyTag().contains(R"(LINK="#0CC807" )"), qPrintable(window->BodyTag()));
        QCOMPARE(
            window->findChild<QLabel*>(names::kLinkSample)->palette().color(QPalette::WindowText),
            QColor(12, 200, 7));
    }

    void copyStorm() {
        QWidget* copy = window->findChild<QWidget*>(names::kCopyButton);
        const auto storm = [&](int copies) {
            for (int i = 0; i < copies; ++i) {
                // Moving the slider before each click gives successive copies different tags, so a
                // clipboard left over from an earlier click would not match at the end.
                window->findChild<QScrollBar*>(names::kBlueSlider)->setValue(i % 256);
                QTest::mouseClick(copy, Qt::LeftButton);
            }
        };
        // A short round comes first so that memory set aside once, on first use, is already in the
        // baseline.
        storm(100);
        const qint64 before = ResidentBytes();
        storm(1000);
        ExpectNoGrowth(before, ResidentBytes());
        QCOMPARE(QApplication::clipboard()->text(), window->BodyTag());
        QVERIFY(window->BodyTag().startsWith(R"(<BODY BGCOLOR= "#0000E7" )")); // 999 % 256
    }

    void metaWindowsOpenedAndClosed() {
        const auto storm = [&](int times) {
            for (int i = 0; i < times; ++i) {
                window->ShowKeywordsWindow();
                window->ShowDescriptionWindow();
                // The two windows are closed by different routes, one by its own Done and the
                // other by a close event, so both are exercised on every round.
                window->EnsureKeywordsWindow()->Done();
                window->EnsureDescriptionWindow()->close(); // the close box
                // As in the program, the events a showing posts are handled;
                // left queued they would pile up and look like a leak.
                QCoreApplication::processEvents();
            }
        };
        storm(50);
        const qint64 before = ResidentBytes();
        storm(1000);
        ExpectNoGrowth(before, ResidentBytes());
        // After 1050 rounds there is still one window of each kind: showing it again reuses the
        // existing one instead of adding another child.
        QCOMPARE(window->findChildren<KeywordsWindow*>().size(), 1);
        QCOMPARE(window->findChildren<DescriptionWindow*>().size(), 1);
        // The Ensure calls hand back the window without showing it, so these checks see the state
        // the last round left.
        QVERIFY(!window->EnsureKeywordsWindow()->isVisible());
        QVERIFY(!window->EnsureDescriptionWindow()->isVisible());
    }
};

PALLUX_WINDOW_TEST(StressTest)
#include "StressTest.moc"
