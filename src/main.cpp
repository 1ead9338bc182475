#include "gui/mainwindow/MainWindow.h"
#include "gui/startup/DisplayCheck.h"
#include "gui/startup/Termination.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (!CanReachDisplay()) {
        std::fputs(NoDisplayMessage(), stderr);
        return 1;
    }
    QApplication app(argc, argv);
    MainWindow window;
    CloseOnTerminationSignals(&window);
    window.StartUp();
    return QApplication::exec();
}
