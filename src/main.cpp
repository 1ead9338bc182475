#include "app/DisplayCheck.h"
#include "app/Termination.h"
#include "app/form1.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (!CanReachDisplay()) {
        std::fputs(NoDisplayMessage(), stderr);
        return 1;
    }
    QApplication app(argc, argv);
    form1 window;
    CloseOnTerminationSignals(&window);
    window.StartUp();
    return QApplication::exec();
}
