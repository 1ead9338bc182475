// A child process for the cold start-up benchmark: starts the toolkit, builds
// either our main window or a bare one with as many plain widgets, shows it,
// and writes one line to stdout at its first paint.
#include "app/form1.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

class FirstPaintSignal : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            std::fputs("painted\n", stdout);
            std::fflush(stdout);
            std::_Exit(0); // the parent measured what it wanted; skip teardown
        }
        return false;
    }
};

} // namespace

int main(int argc, char* argv[]) {
    const bool bare = argc > 2 && std::strcmp(argv[1], "bare") == 0;
    QApplication app(argc, argv);
    FirstPaintSignal signal;
    if (bare) {
        auto* window = new QMainWindow;
        auto* client = new QWidget(window);
        window->setCentralWidget(client);
        const int widgets = std::atoi(argv[2]);
        for (int i = 0; i < widgets; ++i) {
            auto* label = new QLabel(QString::number(i), client);
            label->move((i % 10) * 40, (i / 10) * 20);
        }
        client->installEventFilter(&signal);
        window->resize(488, 354);
        window->show();
        // As the main window's start-up does: paint before anything else.
        QApplication::processEvents();
    } else {
        auto* window = new form1;
        window->centralWidget()->installEventFilter(&signal);
        window->StartUp();
    }
    return QApplication::exec();
}
