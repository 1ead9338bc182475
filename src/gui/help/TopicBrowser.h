// The topic pane of a help window. It reads its pages, style sheets and
// pictures out of the compiled document and from nowhere else: a page that
// names a local file, a web address or any other scheme gets nothing for it,
// and the file is never opened. Links are followed inside the document only.
#pragma once

#include <QTextBrowser>

class QHelpEngineCore;

// The scheme of the compiled document's own addresses (qthelp://space/...).
inline constexpr QLatin1StringView kHelpScheme("qthelp");

class TopicBrowser : public QTextBrowser {
    Q_OBJECT

public:
    TopicBrowser(QHelpEngineCore* engine, QWidget* parent);

    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

private:
    QHelpEngineCore* engine_;
};
