// A help window for one compiled document: contents, index and full-text
// search beside the topic pane, like a Help Topics dialog.
#pragma once

#include <QUrl>
#include <QWidget>

class QHelpEngine;
class QTabWidget;
class QTextBrowser;

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    // Opens the collection read-only; Open() says whether that worked.
    HelpWindow(QWidget* owner, const QString& collectionFile, const QString& title);
    ~HelpWindow() override;
    Q_DISABLE_COPY(HelpWindow)

    // Loads the document; on failure the reason is in ErrorText().
    bool Open();
    [[nodiscard]] QString ErrorText() const { return error_; }

    // Shows the window at its contents page (the first topic).
    void ShowContents();
    // Shows the topic that carries this number; false when none does.
    bool ShowTopic(int number);

    [[nodiscard]] QUrl CurrentTopic() const;
    [[nodiscard]] QHelpEngine* Engine() const { return engine_; }

private:
    void BuildPanes();
    void ShowPage(const QUrl& url);
    [[nodiscard]] QUrl FirstPage(const QString& space) const;
    void Present();

    QHelpEngine* engine_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QTextBrowser* browser_ = nullptr;
    QString title_;
    QString error_;
};
