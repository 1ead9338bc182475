// A program to drag text from, for the drop tests: a small window titled
// "Drag source" that starts a drag when pressed. `big BYTES` offers that many
// letters; `silent` offers text and never sends it, as a hung program would;
// `file PATH` offers a file as a file manager does, by its URL, and
// `silent-file` offers one and never sends its URL.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>
#include <cstdio>
#include <unistd.h>
#include <utility>

namespace {

class Offer : public QMimeData {
public:
    Offer(qsizetype bytes, QStringList formats) : bytes_(bytes), formats_(std::move(formats)) {}

    [[nodiscard]] QStringList formats() const override { return formats_; }
    [[nodiscard]] bool hasFormat(const QString& mime) const override {
        return formats().contains(mime);
    }

protected:
    [[nodiscard]] QVariant retrieveData(const QString& /*mime*/,
                                        QMetaType /*type*/) const override {
        if (bytes_ < 0) {
            std::puts("asked");
            std::fflush(stdout);
            for (;;) {
                ::pause(); // silent for good
            }
        }
        return QByteArray(bytes_, 'a');
    }

private:
    qsizetype bytes_;
    QStringList formats_;
};

class Source : public QWidget {
public:
    Source(qsizetype bytes, QString file, bool silentFile)
        : bytes_(bytes), file_(std::move(file)), silentFile_(silentFile) {
        setWindowTitle(QStringLiteral("Drag source"));
        resize(120, 80);
    }

protected:
    void mousePressEvent(QMouseEvent* /*event*/) override {
        auto* drag = new QDrag(this);
        if (silentFile_) {
            drag->setMimeData(new Offer(-1, {QStringLiteral("text/uri-list")}));
        } else if (file_.isEmpty()) {
            drag->setMimeData(new Offer(bytes_, {QStringLiteral("text/plain;charset=utf-8"),
                                                 QStringLiteral("text/plain")}));
        } else {
            auto* offer = new QMimeData;
            offer->setUrls({QUrl::fromLocalFile(file_)});
            drag->setMimeData(offer);
        }
        drag->exec(Qt::CopyAction);
        std::puts("dropped");
        std::fflush(stdout);
    }
    void showEvent(QShowEvent* /*event*/) override {
        std::puts("ready");
        std::fflush(stdout);
    }

private:
    qsizetype bytes_;
    QString file_;
    bool silentFile_;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const qsizetype bytes = arguments.value(1) == QLatin1String("big")
                                ? arguments.value(2).toLongLong()
                                : qsizetype{-1};
    const QString file =
        arguments.value(1) == QLatin1String("file") ? arguments.value(2) : QString();
    Source source(bytes, file, arguments.value(1) == QLatin1String("silent-file"));
    source.move(1000, 800);
    source.show();
    return QApplication::exec();
}
