// The program's help: a help window per document on Qt's help engine, opened
// at its contents or at a numbered topic. Nothing is loaded until first use.
#pragma once

#include <QString>

class QWidget;

// Start-up records the window that owns every help window (they close with it)
// and the program's own help document.
void RecordHelpOwner(QWidget* owner);
void SetApplicationHelpFile(const QString& bareName);

// The help window of a document (a bare name such as "tagpal.hlp") at its
// contents, index and search.
void ShowHelpTopics(const QString& helpFile);

// The program's help document at a numbered topic.
void ShowHelpContext(int context);

// Gives a control (or a menu) its own F1 topic.
void AttachHelpTopic(QWidget* widget, int topic);

// The topic F1 shows for a control or an open menu: its own number, else its
// container's, out to its window; 0 when none of them carries one.
int ContextTopicFor(const QWidget* widget);

// What the user is told when a help document cannot be used: which document,
// the file looked for, and why. A help window whose files break while it is
// open tells the same.
QString CouldNotOpenText(const QString& bareName, const QString& lookedFor, const QString& reason);

// Where the compiled documents are looked for: the program's own data folder,
// never the current directory.
QString HelpFolder();
