// Every control a screen reader can reach has a name, and the controls whose
// caption does not say what they are carry a description.
#include "gui/mainwindow/MainWindow.h"
#include "gui/metawindows/DescriptionWindow.h"
#include "gui/metawindows/KeywordsWindow.h"
#include "gui/widgets/ObjectNames.h"

#include <QAccessible>
#include <QScrollBar>
#include <QTest>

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

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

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
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
