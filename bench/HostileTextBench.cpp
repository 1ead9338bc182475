// Rebuilding a META tag when a box holds a pasted megabyte: gathering the
// boxes, building the tag and showing it (painted), as every keystroke does.
// The box keeps only its bound of it (4096 characters); MetaBoxBench measures
// a key typed into such a full box as the user waits for it.
#include "gui/mainwindow/MainWindow.h"
#include "gui/metawindows/DescriptionWindow.h"
#include "gui/metawindows/KeywordsWindow.h"
#include "gui/widgets/ObjectNames.h"

#include <QApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

QString Megabyte() {
    QString text(1 << 20, QChar('k'));
    for (qsizetype i = 0; i < text.size(); i += 97) {
        text[i] = QChar('"'); // the one character the builders rewrite
    }
    return text;
}

} // namespace

static void BM_KeywordsTagRebuildMegabyte(benchmark::State& state) {
    MainWindow window;
    KeywordsWindow* keywords = window.EnsureKeywordsWindow();
    keywords->findChild<QLineEdit*>("Text1(0)")->setText(Megabyte());
    keywords->ShowWindow();
    QApplication::processEvents();
    for (auto _ : state) {
        keywords->BuildKeywordsTag();
        keywords->findChild<QWidget*>(names::kBodyTagBox)->repaint();
    }
    state.counters["tag_chars"] = static_cast<double>(keywords->Tag().size());
}
BENCHMARK(BM_KeywordsTagRebuildMegabyte)->Unit(benchmark::kMillisecond);

static void BM_DescriptionTagRebuildMegabyte(benchmark::State& state) {
    MainWindow window;
    DescriptionWindow* description = window.EnsureDescriptionWindow();
    description->findChild<QLineEdit*>(names::kDescriptionBox)->setText(Megabyte());
    description->ShowWindow();
    QApplication::processEvents();
    for (auto _ : state) {
        description->BuildDescriptionTag();
        description->findChild<QWidget*>("Label2")->repaint();
    }
    state.counters["tag_chars"] = static_cast<double>(description->Tag().size());
}
BENCHMARK(BM_DescriptionTagRebuildMegabyte)->Unit(benchmark::kMillisecond);
