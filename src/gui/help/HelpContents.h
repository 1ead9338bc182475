// The help's table of contents: Qt Help's contents model in a tree whose one
// column is titled, so that assistive technology reads the column as
// "Contents". Qt's own contents widget leaves the model's default title, the
// column number "1", and breaks if its model is wrapped to give another.
#pragma once

#include <QTreeView>

class QHelpContentModel;
class QUrl;

class HelpContents : public QTreeView {
    Q_OBJECT

public:
    HelpContents(QHelpContentModel* contents, QWidget* parent);

signals:
    // A topic chosen (Enter, or the platform's activation click).
    void linkActivated(const QUrl& link);
};
