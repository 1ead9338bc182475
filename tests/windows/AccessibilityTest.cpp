// Every control a screen reader can reach has a name, and the controls whose
// caption does not say what they are carry a description.
#include "WindowTestMain.h"
#include "gui/colourentry/ColourEntry.h"
#include "gui/contrast/ContrastWindow.h"
#include "gui/help/Help.h"
#include "gui/help/HelpWindow.h"
#include "gui/mainwindow/ColourPicker.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/metawindows/DescriptionWindow.h"
#include "gui/metawindows/KeywordsWindow.h"
#include "gui/widgets/ObjectNames.h"
#include "gui/widgets/SpokenNote.h"

#include <QAccessible>
#include <QAction>
#include <QColorDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTreeView>

namespace {

bool IsInteractive(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::RadioButton:
    case QAccessible::CheckBox:
    case QAccessible::ScrollBar:
    case QAccessible::Slider:
    case QAccessible::EditableText:
    case QAccessible::MenuItem:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
        return true;
    default:
        return false;
    }
}

// Every interactive object below `root` that has no name, as "role object".
void CollectUnnamed(QAccessibleInterface* node, QStringList& unnamed, int depth = 0) {
    if (node == nullptr || depth > 20) {
        return;
    }
    if (IsInteractive(node->role()) && node->text(QAccessible::Name).trimmed().isEmpty()) {
        QObject* object = node->object();
        unnamed << QString("%1 %2").arg(node->role()).arg(object ? object->objectName() : "?");
    }
    for (int i = 0; i < node->childCount(); ++i) {
        CollectUnnamed(node->child(i), unnamed, depth + 1);
    }
}

// Every object below `node` that takes the focus and has no name.
void CollectUnnamedFocusable(QAccessibleInterface* node, QStringList& unnamed, int depth = 0) {
    if (node == nullptr || depth > 30) {
        return;
    }
    if (node->state().focusable && !node->state().invisible &&
        node->text(QAccessible::Name).trimmed().isEmpty()) {
        QObject* object = node->object();
        unnamed << QString("%1 %2").arg(object ? object->metaObject()->className() : "?",
                                        object ? object->objectName() : "?");
    }
    for (int i = 0; i < node->childCount(); ++i) {
        CollectUnnamedFocusable(node->child(i), unnamed, depth + 1);
    }
}

QAccessibleInterface* Interface(const QObject* parent, const char* name) {
    QWidget* widget = parent->findChild<QWidget*>(name);
    return widget != nullptr ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

// Qt hands out a cell's header cells without keeping them: given to its
// cache, they are deleted with the others at the end.
QList<QAccessibleInterface*> Kept(const QList<QAccessibleInterface*>& cells) {
    for (QAccessibleInterface* cell : cells) {
        QAccessible::uniqueId(cell);
    }
    return cells;
}

// Every notification that shows, with its name: what a screen reader speaks
// (the display test hears Orca speak it).
class SpokenRecorder : public QObject {
public:
    QStringList spoken;

    SpokenRecorder() { qApp->installEventFilter(this); }
    ~SpokenRecorder() override { qApp->removeEventFilter(this); }
    SpokenRecorder(const SpokenRecorder&) = delete;
    SpokenRecorder& operator=(const SpokenRecorder&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(watched);
            if (node != nullptr && node->role() == QAccessible::Notification) {
                spoken << node->text(QAccessible::Name);
            }
        }
        return false;
    }
};

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

    // The program's help beside a started, active main window; null when
    // either did not come up.
    static HelpWindow* OpenProgramHelp(MainWindow& window) {
        window.StartUp();
        if (!QTest::qWaitForWindowActive(&window)) {
            return nullptr;
        }
        ShowHelpTopics("tagpal.hlp");
        return window.findChild<HelpWindow*>("help:tagpal.hlp");
    }

private slots:
    void noUnnamedInteractiveControl() {
        MainWindow window;
        window.StartUp();
        window.ShowKeywordsWindow();
        window.ShowDescriptionWindow();
        for (QWidget* top :
             {static_cast<QWidget*>(&window), static_cast<QWidget*>(window.EnsureKeywordsWindow()),
              static_cast<QWidget*>(window.EnsureDescriptionWindow())}) {
            QStringList unnamed;
            CollectUnnamed(QAccessible::queryAccessibleInterface(top), unnamed);
            QVERIFY2(unnamed.isEmpty(), qPrintable(top->objectName() + ": " + unnamed.join(", ")));
        }
    }

    void theSlidersSayTheirChannelAndValue() {
        MainWindow window;
        window.StartUp();
        auto* green = window.findChild<QWidget*>(names::kGreenSlider);
        QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(green);
        QCOMPARE(slider->text(QAccessible::Name), QString("Green"));
        QVERIFY(slider->text(QAccessible::Description).contains("Green channel"));
        QVERIFY(slider->valueInterface() != nullptr);
        qobject_cast<QScrollBar*>(green)->setValue(200);
        QCOMPARE(slider->valueInterface()->currentValue().toInt(), 200);
    }

    void readoutsAndTagBoxesSayWhatTheyShow_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("description");
        QTest::newRow("decimal") << names::kRedReadout << "Red channel in decimal";
        QTest::newRow("hexadecimal") << names::kBlueHexReadout << "Blue channel in hexadecimal";
        QTest::newRow("BODY tag") << names::kBodyTagBox << "The BODY tag, ready to copy";
    }
    void readoutsAndTagBoxesSayWhatTheyShow() {
        QFETCH(QString, control);
        QFETCH(QString, description);
        MainWindow window;
        window.StartUp();
        QAccessibleInterface* node =
            QAccessible::queryAccessibleInterface(window.findChild<QWidget*>(control));
        QCOMPARE(node->text(QAccessible::Description), description);
        // The name is what the control shows now.
        QVERIFY(!node->text(QAccessible::Name).isEmpty());
    }

    void secondaryWindowsAreDialogsOrFrames() {
        MainWindow window;
        HelpWindow* help = OpenProgramHelp(window);
        QVERIFY(help != nullptr);
        const std::pair<QWidget*, QAccessible::Role> windows[] = {
            {&window, QAccessible::Window},
            {window.EnsureKeywordsWindow(), QAccessible::Dialog},
            {window.EnsureDescriptionWindow(), QAccessible::Dialog},
            {window.EnsureContrastWindow(), QAccessible::Dialog},
            {help, QAccessible::Window},
            {window.EnsureColourEntry()->Dialog(), QAccessible::Dialog},
        };
        for (const auto& [top, role] : windows) {
            QCOMPARE(QAccessible::queryAccessibleInterface(top)->role(), role);
        }
    }

    // The help window, Qt's colour dialog and the contrast window: every
    // control that takes the focus has a name.
    // A screen reader says the frame as the focus enters it, and then each
    // option: an option labelled by the frame, or a named object between
    // them, makes it say the frame's title twice.
    void theAttributeFrameIsSaidOnce() {
        MainWindow window;
        window.StartUp();
        QAccessibleInterface* frame = Interface(&window, names::kAttributeFrame);
        QVERIFY(frame != nullptr);
        QCOMPARE(frame->text(QAccessible::Name), QString("Select attributes"));
        for (const char* option : {names::kBackgroundOption, names::kTextOption, names::kLinkOption,
                                   names::kVisitedLinkOption, names::kActiveLinkOption}) {
            QAccessibleInterface* node = Interface(&window, option);
            QVERIFY2(node != nullptr && node->relations(QAccessible::Label).isEmpty(), option);
            QStringList between;
            for (QAccessibleInterface* at = node->parent(); at != nullptr && at != frame;
                 at = at->parent()) {
                between << at->text(QAccessible::Name);
            }
            QVERIFY2(between.join(QString()).isEmpty(), qPrintable(between.join(", ")));
        }
    }

    void everyFocusableControlIsNamed() {
        MainWindow window;
        HelpWindow* help = OpenProgramHelp(window);
        QVERIFY(help != nullptr);
        QColorDialog* dialog = window.EnsureColourEntry()->Dialog();
        dialog->show();
        window.ShowContrastWindow();
        for (QWidget* top : {static_cast<QWidget*>(help), static_cast<QWidget*>(dialog),
                             static_cast<QWidget*>(window.EnsureContrastWindow())}) {
            QStringList unnamed;
            CollectUnnamedFocusable(QAccessible::queryAccessibleInterface(top), unnamed);
            QVERIFY2(unnamed.isEmpty(), qPrintable(top->objectName() + ": " + unnamed.join(", ")));
        }
        dialog->hide();
    }

    // The help's contents are a tree whose column a screen reader announces
    // as "Contents", not as the column's number; Enter on a topic shows it.
    void helpContentsAreTitledAndOpenTopics() {
        MainWindow window;
        HelpWindow* help = OpenProgramHelp(window);
        QVERIFY(help != nullptr);
        auto* contents = help->findChild<QTreeView*>(names::kHelpContents);
        QVERIFY(contents != nullptr);
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(contents);
        QCOMPARE(tree->text(QAccessible::Name), QStringLiteral("Contents"));
        QVERIFY(tree->tableInterface() != nullptr);
        QCOMPARE(tree->tableInterface()->columnDescription(0), QStringLiteral("Contents"));

        // A topic other than the one shown, so that showing it is seen.
        auto* pane = help->findChild<QTextBrowser*>("topicPane");
        QTRY_VERIFY(contents->model()->rowCount() > 0 && pane->source().isValid());
        contents->expandAll();
        QModelIndex other;
        for (QModelIndex at = contents->model()->index(0, 0); at.isValid() && !other.isValid();
             at = contents->indexBelow(at)) {
            if (at.data().toString() != pane->documentTitle() && at.row() > 0) {
                other = at;
            }
        }
        QVERIFY(other.isValid());
        const QUrl before = pane->source();
        help->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(help));
        contents->setFocus();
        contents->setCurrentIndex(other);
        QTest::keyClick(contents, Qt::Key_Return);
        QTRY_VERIFY(pane->source() != before);
        QCOMPARE(pane->source().scheme(), QStringLiteral("qthelp"));
    }

    // The topic is a read-only document, read line by line as laid out: the
    // lines follow one another without gap or overlap and make up its text.
    void helpTopicIsADocumentReadByLines() {
        MainWindow window;
        HelpWindow* help = OpenProgramHelp(window);
        QVERIFY(help != nullptr);
        auto* pane = help->findChild<QTextBrowser*>(names::kHelpTopicPane);
        QTRY_VERIFY(pane->source().isValid());
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(pane);
        QCOMPARE(node->role(), QAccessible::Document);
        QCOMPARE(node->text(QAccessible::Name), QString("Help topic"));
        QVERIFY(node->state().readOnly && node->state().multiLine);
        QAccessibleTextInterface* text = node->textInterface();
        QVERIFY(text != nullptr);
        const int count = text->characterCount();
        QCOMPARE(count, pane->document()->characterCount() - 1);
        QStringList lines;
        int start = 0;
        int end = 0;
        for (int at = 0; at < count; at = end) {
            const QString line = text->textAtOffset(at, QAccessible::LineBoundary, &start, &end);
            QCOMPARE(start, at);
            QVERIFY2(end > start, qPrintable(QString::number(at)));
            QCOMPARE(line, text->text(start, end));
            lines << line;
        }
        QCOMPARE(lines.join(QString()), text->text(0, count));
        QCOMPARE(lines.first().trimmed(), pane->documentTitle());
        // Lines as laid out: a narrower pane wraps into more of them.
        const int widthLines = lines.size();
        QCOMPARE(text->textAfterOffset(0, QAccessible::LineBoundary, &start, &end), lines.at(1));
        QCOMPARE(text->textBeforeOffset(start, QAccessible::LineBoundary, &start, &end),
                 lines.at(0));
        pane->setLineWrapColumnOrWidth(120);
        pane->setLineWrapMode(QTextEdit::FixedPixelWidth);
        int wrapped = 0;
        for (int at = 0; at < count; at = end, ++wrapped) {
            text->textAtOffset(at, QAccessible::LineBoundary, &start, &end);
        }
        QVERIFY2(wrapped > widthLines, qPrintable(QString("%1 %2").arg(wrapped).arg(widthLines)));
    }

    void readoutsSayWhatTheyShow_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("decimal") << "lblRed"
                                 << "Red 51";
        QTest::newRow("hexadecimal") << "lblRedHex"
                                     << "Red hex 33";
        QTest::newRow("other channel") << "lblGreen"
                                       << "Green 0";
    }
    void readoutsSayWhatTheyShow() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        MainWindow window;
        window.StartUp();
        window.findChild<QScrollBar*>("hsbGreen")->setValue(0);
        window.findChild<QScrollBar*>("hsbRed")->setValue(51);
        QAccessibleInterface* node =
            QAccessible::queryAccessibleInterface(window.findChild<QWidget*>(control));
        QCOMPARE(node->text(QAccessible::Name), name);
    }

    // Every button says what it does, and the shortcut it reports is the
    // one that reaches it: About and Help give Alt+A and Alt+H to the menus.
    void buttonsSayWhatTheyDoAndOnlyKeysThatWork() {
        MainWindow window;
        window.StartUp();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        for (QWidget* top :
             {static_cast<QWidget*>(&window), static_cast<QWidget*>(window.EnsureKeywordsWindow()),
              static_cast<QWidget*>(window.EnsureDescriptionWindow()),
              static_cast<QWidget*>(window.EnsureContrastWindow())}) {
            for (QPushButton* button : top->findChildren<QPushButton*>()) {
                QAccessibleInterface* node = QAccessible::queryAccessibleInterface(button);
                const QString where = top->objectName() + "/" + button->objectName();
                QVERIFY2(!node->text(QAccessible::Description).isEmpty(), qPrintable(where));
                const QString reported = node->text(QAccessible::Accelerator);
                const QKeySequence working = button->shortcut();
                QVERIFY2(QKeySequence::fromString(reported, QKeySequence::NativeText) == working,
                         qPrintable(where + ": reports " + reported +
                                    ", works: " + working.toString(QKeySequence::NativeText)));
                QAccessibleActionInterface* actions = node->actionInterface();
                QVERIFY2(actions != nullptr && actions->actionNames().contains(
                                                   QAccessibleActionInterface::pressAction()),
                         qPrintable(where));
            }
        }
        QCOMPARE(Interface(&window, "cmdmeta")->text(QAccessible::Description),
                 QString("Open the META keywords window"));
        QCOMPARE(Interface(&window, "Command3")->text(QAccessible::Name), QString("About"));
        QCOMPARE(Interface(&window, "Command3")->text(QAccessible::Accelerator), QString());
        // Alt+A is the menu's: it opens Attributes.
        QTest::keyClick(&window, Qt::Key_A, Qt::AltModifier);
        QTRY_VERIFY(window.findChild<QMenu*>("mnu_atrib")->isVisible());
        window.findChild<QMenu*>("mnu_atrib")->hide();
        // The reported press still works.
        Interface(&window, "cmdmeta")
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(window.EnsureKeywordsWindow()->isVisible());
    }

    // The grid is a table: seven rows under their headings, a heading per
    // column; each cell reads its own words and points to both headings, and a
    // verdict says the ratio it judges.
    void contrastGridIsATable() {
        MainWindow window;
        window.StartUp();
        window.ShowContrastWindow();
        ContrastWindow* contrast = window.EnsureContrastWindow();
        QAccessibleInterface* grid = Interface(contrast, names::kContrastGrid);
        QVERIFY(grid != nullptr);
        QCOMPARE(grid->role(), QAccessible::Table);
        QAccessibleTableInterface* table = grid->tableInterface();
        QVERIFY(table != nullptr);
        QCOMPARE(table->rowCount(), 7);
        QCOMPARE(table->columnCount(), 7);
        QCOMPARE(table->columnDescription(2), QString("AA (4.5:1)"));
        QCOMPARE(table->rowDescription(4), QString("Link against text"));
        QCOMPARE(table->rowDescription(5), QString("Focus ring on background"));
        // Start-up colours: #404040 on black, 2.03:1, fails everything.
        const struct {
            int row, column;
            QString name, heading;
        } cells[] = {
            {0, 1, "2.03:1", "Ratio"},
            {0, 2, "Fail, 2.03:1", "AA (4.5:1)"},
            {0, 3, "Fail, 2.03:1", "AA large (3:1)"},
            {0, 4, "Fail, 2.03:1", "AAA (7:1)"},
            {0, 5, "", "Apart from text (3:1)"},
            {1, 0, "link on background", "Sample"},
            {4, 5, "Fail, 1.00:1", "Apart from text (3:1)"},
            {4, 6, "", "Focus ring (3:1)"},
            // A focus ring colour light enough for the black page and the
            // dark grey links is there to be chosen.
            {5, 6, "Pass, 6.08:1", "Focus ring (3:1)"},
            {6, 0, "link and focus ring side by side", "Sample"},
        };
        for (const auto& cell : cells) {
            QAccessibleInterface* node = table->cellAt(cell.row, cell.column);
            QVERIFY(node != nullptr);
            QCOMPARE(node->role(), QAccessible::Cell);
            QCOMPARE(node->text(QAccessible::Name), cell.name);
            QAccessibleTableCellInterface* place = node->tableCellInterface();
            QVERIFY(place != nullptr);
            QCOMPARE(place->rowIndex(), cell.row);
            QCOMPARE(place->columnIndex(), cell.column);
            const QList<QAccessibleInterface*> columnHeads = Kept(place->columnHeaderCells());
            QCOMPARE(columnHeads.size(), 1);
            QCOMPARE(columnHeads.first()->role(), QAccessible::ColumnHeader);
            QCOMPARE(columnHeads.first()->text(QAccessible::Name), cell.heading);
            const QList<QAccessibleInterface*> rowHeads = Kept(place->rowHeaderCells());
            QCOMPARE(rowHeads.size(), 1);
            QCOMPARE(rowHeads.first()->role(), QAccessible::RowHeader);
            QCOMPARE(rowHeads.first()->text(QAccessible::Name), table->rowDescription(cell.row));
        }
        // A verdict that changes is read anew: white text passes everything.
        window.Picker()->SetAllColours({colour::Rgb{0, 0, 0}, colour::Rgb{255, 255, 255},
                                        colour::Rgb{255, 255, 255}, colour::Rgb{255, 255, 255},
                                        colour::Rgb{255, 255, 255}});
        QTRY_COMPARE(table->cellAt(0, 4)->text(QAccessible::Name), QString("Pass, 21.00:1"));
    }

    // The grid is one stop of the Tab key, and the arrow keys walk it cell by
    // cell, the focused cell being the one a screen reader is told of.
    void contrastGridIsWalkedByTheKeyboard_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("name");
        QTest::newRow("first cell") << QList<int>{} << 0 << 0 << "text on background";
        QTest::newRow("right") << QList<int>{Qt::Key_Right} << 0 << 1 << "2.03:1";
        QTest::newRow("right, right, down")
            << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Down} << 1 << 2 << "Fail, 2.03:1";
        QTest::newRow("to the end of the row") << QList<int>{Qt::Key_End} << 0 << 6 << "";
        QTest::newRow("down past the last row")
            << QList<int>(9, Qt::Key_Down) << 6 << 0 << "link and focus ring side by side";
    }
    void contrastGridIsWalkedByTheKeyboard() {
        QFETCH(QList<int>, keys);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, name);
        MainWindow window;
        window.StartUp();
        window.ShowContrastWindow();
        ContrastWindow* contrast = window.EnsureContrastWindow();
        contrast->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(contrast));
        auto* grid = contrast->findChild<QWidget*>(names::kContrastGrid);
        auto* nudge = contrast->findChild<QWidget*>(names::kNudgeButton);
        auto* close = contrast->findChild<QWidget*>(names::kContrastCloseButton);
        // Tab goes round the grid and the two buttons, nothing else.
        QList<QWidget*> stops;
        grid->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), grid);
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            stops << QApplication::focusWidget();
        }
        QCOMPARE(stops, (QList<QWidget*>{nudge, close, grid}));
        for (const int key : keys) {
            QTest::keyClick(grid, Qt::Key(key));
        }
        QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(grid)->focusChild();
        QVERIFY(focused != nullptr);
        QCOMPARE(focused->tableCellInterface()->rowIndex(), row);
        QCOMPARE(focused->tableCellInterface()->columnIndex(), column);
        QCOMPARE(focused->text(QAccessible::Name), name);
        QVERIFY(focused->state().focused);
    }

    // A slider speaks the number as its read-out shows it, in its own units:
    // RGB 0..255, OKLCH lightness in percent, chroma, hue in degrees. The
    // unit is in its name, which a screen reader says rather than a label.
    void slidersSpeakTheirReadouts_data() {
        QTest::addColumn<bool>("oklch");
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("current");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("step");
        QTest::newRow("red") << false << names::kRedSlider << "Red" << 51 << "51" << 51.0 << 255.0
                             << 5.0;
        QTest::newRow("lightness") << true << names::kRedSlider << "Lightness in percent" << 6280
                                   << "62.8 %" << 62.8 << 100.0 << 1.0;
        QTest::newRow("chroma") << true << names::kGreenSlider << "Chroma" << 1500 << "0.150"
                                << 0.15 << 0.37 << 0.005;
        QTest::newRow("hue") << true << names::kBlueSlider << "Hue in degrees" << 500 << "5.0°"
                             << 5.0 << 360.0 << 5.0;
    }
    void slidersSpeakTheirReadouts() {
        QFETCH(bool, oklch);
        QFETCH(QString, slider);
        QFETCH(QString, name);
        QFETCH(int, value);
        QFETCH(QString, text);
        QFETCH(double, current);
        QFETCH(double, maximum);
        QFETCH(double, step);
        MainWindow window;
        window.StartUp();
        // The choice is remembered from the row before.
        auto* entry = window.findChild<QAction*>(names::kAttributesOklchEntry);
        if (entry->isChecked() != oklch) {
            entry->trigger();
        }
        // ... and left as RGB for the tests after.
        const auto restore = qScopeGuard([entry] {
            if (entry->isChecked()) {
                entry->trigger();
            }
        });
        auto* bar = window.findChild<QScrollBar*>(slider);
        // A grey has no hue: a colour with some chroma keeps the hue slider
        // where it is put.
        if (oklch && slider == names::kBlueSlider) {
            window.findChild<QScrollBar*>(names::kGreenSlider)->setValue(1500);
        }
        bar->setValue(value);
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(bar);
        QCOMPARE(node->text(QAccessible::Value), text);
        QCOMPARE(node->text(QAccessible::Name), name);
        QVERIFY(node->relations(QAccessible::Label).isEmpty());
        QAccessibleValueInterface* values = node->valueInterface();
        QVERIFY(values != nullptr);
        QCOMPARE(values->currentValue().toDouble(), current);
        QCOMPARE(values->maximumValue().toDouble(), maximum);
        QCOMPARE(values->minimumValue().toDouble(), 0.0);
        QCOMPARE(values->minimumStepSize().toDouble(), step);
        // Set through the interface in the same units, the slider follows.
        values->setCurrentValue(maximum);
        QCOMPARE(bar->value(), bar->maximum());
    }

    // What appears without the focus moving is spoken: a notification shows
    // with the message, again for the same message, and the length warning
    // once as it appears, not with every further key.
    void resultsAreSpoken() {
        MainWindow window;
        window.StartUp();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        SpokenRecorder recorder;
        QStringList& spoken = recorder.spoken;
        auto* copy = window.findChild<QPushButton*>("cmdPaste");
        copy->click();
        copy->click();
        QCOMPARE(spoken, QStringList({"BODY tag copied (88 characters)",
                                      "BODY tag copied (88 characters)"}));

        spoken.clear();
        DescriptionWindow* description = window.EnsureDescriptionWindow();
        window.ShowDescriptionWindow();
        auto* box = description->findChild<QLineEdit*>("Text1");
        box->setText(QString(160, 'a'));
        QVERIFY(spoken.isEmpty());
        box->setText(QString(161, 'a'));
        box->setText(QString(162, 'a'));
        QCOMPARE(spoken, QStringList({"161 characters: search engines show about 160"}));
        box->setText(QString(10, 'a'));
        box->setText(QString(161, 'a'));
        QCOMPARE(spoken.size(), 2);

        spoken.clear();
        window.ShowContrastWindow();
        window.Picker()->SetAllColours({colour::Rgb{255, 255, 255}, colour::Rgb{0x77, 0x77, 0x77},
                                        colour::Rgb{0, 0, 255}, colour::Rgb{0x80, 0, 0x80},
                                        colour::Rgb{255, 0, 0}});
        window.Picker()->SelectAttribute(colour::Attribute::Text);
        window.NudgeSelectedToPass();
        QCOMPARE(spoken, QStringList({window.EnsureContrastWindow()->Message()}));
        QVERIFY(spoken.first().startsWith("Moved to #767676"));
        // Straight under the application, so that a screen reader does not
        // read the dialog out before the note.
        ContrastWindow* contrast = window.EnsureContrastWindow();
        QAccessibleInterface* note =
            QAccessible::queryAccessibleInterface(SpokenNote::Of(contrast));
        QCOMPARE(note->parent()->role(), QAccessible::Application);
        // Opened again, the window neither says nor shows the old message.
        spoken.clear();
        contrast->hide();
        window.ShowContrastWindow();
        QVERIFY(spoken.isEmpty());
        QCOMPARE(contrast->Message(), QString());

        spoken.clear();
        auto* oklch = window.findChild<QAction*>(names::kAttributesOklchEntry);
        oklch->trigger();
        oklch->trigger();
        QCOMPARE(spoken, QStringList({"Sliders in OKLCH: lightness, chroma and hue",
                                      "Sliders in RGB: red, green and blue"}));

        // The first copy for both schemes makes the dark one and says so in
        // its note; the next has nothing to make.
        spoken.clear();
        auto* bothSchemes = window.findChild<QAction*>(names::kFileBothSchemesEntry);
        bothSchemes->trigger();
        bothSchemes->trigger();
        QCOMPARE(spoken.size(), 2);
        QVERIFY2(spoken[0].endsWith("\nDark scheme made from the light one; every pair passes"),
                 qPrintable(spoken[0]));
        QVERIFY2(!spoken[1].contains("Dark scheme made"), qPrintable(spoken[1]));

        spoken.clear();
        window.EnterColour();
        auto* dialog = window.findChild<QColorDialog*>("colourEntry");
        QVERIFY(dialog != nullptr);
        dialog->setCurrentColor(QColor(0x33, 0x66, 0x99));
        dialog->accept();
        QCOMPARE(spoken, QStringList({"Colour for text: #336699"}));

        spoken.clear();
        window.ShowContrastBands(false);
        window.ShowContrastBands(true);
        QCOMPARE(spoken,
                 QStringList({"Contrast bands hidden", "Contrast bands shown on the sliders"}));
    }
};

PALLUX_WINDOW_TEST(AccessibilityTest)
#include "AccessibilityTest.moc"
