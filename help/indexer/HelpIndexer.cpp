// Build step: opens a freshly compiled help collection and builds its
// full-text search index beside it, then exits. The program itself opens the
// collection read-only and so could not build the index on a user's machine.
#include <QGuiApplication>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[]) {
    // The indexer lays out each page as a text document, which needs fonts.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s COLLECTION.qhc\n", argv[0]);
        return 2;
    }
    QHelpEngine engine(QString::fromLocal8Bit(argv[1]));
    if (!engine.setupData()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(engine.error()));
        return 1;
    }
    QHelpSearchEngine* search = engine.searchEngine();
    QObject::connect(search, &QHelpSearchEngine::indexingFinished, &app, &QCoreApplication::quit);
    QTimer::singleShot(0, search, &QHelpSearchEngine::reindexDocumentation);
    return QCoreApplication::exec();
}
