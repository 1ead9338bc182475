// The topic pane of a help window. It reads its pages, style sheets and
// pictures out of the compiled document and from nowhere else: a page that
// names a local file, a web address or any other scheme gets nothing for it,
// and the file is never opened. Links are followed inside the document only.
#pragma once

#include <QByteArray>
#include <QPointer>
#include <QTextBrowser>

class QHelpEngineCore;

// The scheme of the compiled document's own addresses (qthelp://space/...).
inline constexpr QLatin1StringView kHelpScheme("qthelp");

class TopicBrowser : public QTextBrowser {
    Q_OBJECT

public:
    TopicBrowser(QHelpEngineCore* engine, QWidget* parent);

    QVariant loadResource(int type, const QUrl& name) override;

signals:
    // A page that could not be read (its file replaced, damaged or gone since
    // the window opened); the pane still shows what it showed before.
    void pageUnreadable(const QUrl& page);

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
    // H and Shift+H move the caret to the next and the previous heading.
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Direction { Next, Previous };
    // Moves the caret to the start of the nearest heading in `direction`,
    // scrolls it to the top and says it; says so when there is none.
    void JumpToHeading(Direction direction);
    [[nodiscard]] QByteArray ReadPage(const QUrl& page) const;

    // The window's help engine, which goes before its panes.
    QPointer<QHelpEngineCore> engine_;
    // A page read to see whether it can be shown, kept for the load that
    // follows at once.
    QUrl readPage_;
    QByteArray readPageData_;
};
