// A help window for one compiled document: contents, index and full-text
// search beside the topic pane, like a Help Topics dialog.
#pragma once

#include "gui/help/HelpFileCheck.h"

#include <QList>
#include <QUrl>
#include <QWidget>
#include <memory>
#include <optional>

class QHelpEngine;
class QHelpSearchEngine;
class QTabWidget;
class QTextBrowser;

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    // Opens the collection of the document `bareName` ("tagpal.hlp")
    // read-only; Open() says whether that worked.
    HelpWindow(QWidget* owner, QString bareName, const QString& collectionFile,
               const QString& title);
    ~HelpWindow() override;
    Q_DISABLE_COPY(HelpWindow)

    // Loads the document; on failure the reason is in ErrorText().
    bool Open();
    [[nodiscard]] QString ErrorText() const { return error_; }

    // Shows the window at its contents page (the first topic).
    void ShowContents();
    // Shows the topic that carries this number; false when none does.
    bool ShowTopic(int number);

    // True once its files changed since Open(), or a page could not be read:
    // the window should then give way to a fresh one.
    [[nodiscard]] bool NeedsReopening() const;

    [[nodiscard]] QUrl CurrentTopic() const;
    [[nodiscard]] QHelpEngine* Engine() const { return engine_.get(); }

private:
    // A documentation the collection registers, and the file of its pages.
    struct Documentation {
        QString space;
        QString pagesFile;
    };

    void AddCloseKeys();
    void HandleEscape();
    void BuildPanes();
    void ShowPage(const QUrl& url);
    [[nodiscard]] QUrl FirstPage(const QString& space) const;
    void Present();

    [[nodiscard]] QString PagesProblem() const;
    [[nodiscard]] QString FilesProblem() const;
    [[nodiscard]] QString SearchIndexProblem() const;
    [[nodiscard]] QList<HelpFileCheck::Stamp> StampFiles() const;
    void ShowExplanation(const QString& text);
    void ExplainUnreadablePage(const QUrl& page);

    void Search(const QString& query);
    void SearchFinished();

    // Not a child: the engine goes in the destructor, before the panes. It is
    // the one owner of its search engine, which Qt's result pane would delete
    // too, if it were still there when the pane goes.
    std::unique_ptr<QHelpEngine> engine_;
    QHelpSearchEngine* search_ = nullptr; // null when the index cannot be read
    QTabWidget* tabs_ = nullptr;
    QTextBrowser* browser_ = nullptr;
    QString bareName_;
    QString title_;
    QString error_;
    QList<Documentation> documentations_;
    QList<HelpFileCheck::Stamp> stamps_;
    bool pageFailed_ = false;
    bool searching_ = false;
    std::optional<QString> nextQuery_;
};
