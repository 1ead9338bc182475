// What the user waits for in a META box: one key typed into a full box, with
// the box's layout, the tag rebuilt and the window repainted; and a 100 MB
// paste until the window answers again (paste, layout, tag, repaint).
#include "gui/mainwindow/MainWindow.h"
#include "gui/metawindows/DescriptionWindow.h"
#include "gui/metawindows/KeywordsWindow.h"
#include "gui/widgets/BoundedLineEdit.h"
#include "gui/widgets/ObjectNames.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

namespace {

// A full box's worth of ordinary text: words, spaces, the odd quote.
QString FullBoxText(int size) {
    const QString piece = QStringLiteral("keyword \"quoted\" text, ");
    QString text;
    while (text.size() < size) {
        text += piece;
    }
    return text.left(size);
}

void SendKey(QWidget* box, int key, const QString& text, Qt::KeyboardModifiers modifiers = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(box, &press);
    QApplication::sendEvent(box, &release);
}

// The process's resident size, now or at its peak, in MiB.
double StatusMiB(const char* field) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field)) {
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toDouble() / 1024.0;
        }
    }
    return 0;
}

// Starts the peak over from the current resident size.
void ResetPeak() {
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly)) {
        clear.write("5");
    }
}

// Opens the window, fills the box to one below its bound, and alternates a
// typed letter (the box is then full) with Backspace, each a key the user
// waits for: through the box's own editing and layout, the tag rebuilt and
// the window repainted.
// With `lift` the box is first let hold that many characters, as every box
// did before the bound: the reference for what the bound saves.
template <typename Window>
void KeyInFullBox(benchmark::State& state, Window* (MainWindow::*ensure)(), const char* boxName,
                  int lift = 0) {
    MainWindow window;
    Window* meta = (window.*ensure)();
    auto* box = meta->template findChild<BoundedLineEdit*>(boxName);
    if (lift > 0) {
        box->setMaxLength(lift);
    }
    box->setText(FullBoxText(box->Bound() - 1));
    meta->ShowWindow();
    box->setFocus();
    box->end(false);
    QApplication::processEvents();
    bool typed = false;
    for (auto _ : state) {
        if (typed) {
            SendKey(box, Qt::Key_Backspace, QString());
        } else {
            SendKey(box, Qt::Key_K, QStringLiteral("k"));
        }
        typed = !typed;
        meta->repaint();
    }
    state.counters["box_chars"] = static_cast<double>(box->Bound());
}

} // namespace

static void BM_KeyInFullKeywordsBox(benchmark::State& state) {
    KeyInFullBox<KeywordsWindow>(state, &MainWindow::EnsureKeywordsWindow, "Text1(0)");
}
BENCHMARK(BM_KeyInFullKeywordsBox)->Unit(benchmark::kMillisecond);

static void BM_KeyInFullDescriptionBox(benchmark::State& state) {
    KeyInFullBox<DescriptionWindow>(state, &MainWindow::EnsureDescriptionWindow,
                                    names::kDescriptionBox);
}
BENCHMARK(BM_KeyInFullDescriptionBox)->Unit(benchmark::kMillisecond);

static void BM_KeyInDescriptionBoxHoldingAMegabyte(benchmark::State& state) {
    KeyInFullBox<DescriptionWindow>(state, &MainWindow::EnsureDescriptionWindow,
                                    names::kDescriptionBox, 1 << 20);
}
BENCHMARK(BM_KeyInDescriptionBoxHoldingAMegabyte)->Unit(benchmark::kMillisecond);

// 100 MB of text on the clipboard (here the in-process one, which holds it as
// 200 MB of UTF-16 for as long as it owns it), pasted into the description
// box: timed from Ctrl+V until the window has repainted and takes events
// again. peak_MiB is the process's peak during the paste, the clipboard's
// own copy included; paste_MiB what the paste added to it.
static void BM_Paste100MegabytesUntilTheWindowAnswers(benchmark::State& state) {
    MainWindow window;
    DescriptionWindow* description = window.EnsureDescriptionWindow();
    auto* box = description->findChild<BoundedLineEdit*>(names::kDescriptionBox);
    description->ShowWindow();
    box->setFocus();
    double peak = 0;
    double added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        box->clear();
        QApplication::clipboard()->setText(QString(100'000'000, QChar('k')));
        QApplication::processEvents();
        const double before = StatusMiB("VmRSS:");
        ResetPeak();
        state.ResumeTiming();
        SendKey(box, Qt::Key_V, QString(), Qt::ControlModifier);
        description->repaint();
        QApplication::processEvents();
        state.PauseTiming();
        peak = std::max(peak, StatusMiB("VmHWM:"));
        added = std::max(added, StatusMiB("VmHWM:") - before);
        if (box->text().size() != box->Bound()) {
            state.SkipWithError("the paste was not cut at the bound");
        }
        QApplication::clipboard()->clear();
        state.ResumeTiming();
    }
    state.counters["peak_MiB"] = peak;
    state.counters["paste_MiB"] = added;
}
BENCHMARK(BM_Paste100MegabytesUntilTheWindowAnswers)->Unit(benchmark::kMillisecond)->Iterations(3);
