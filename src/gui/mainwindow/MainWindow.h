// The main window: colour picker, BODY tag and the program's commands.
//
// How a user action travels through the layers:
//   slider event -> ShowChannelValues (colour::ReadChannel: read-outs and channel texts)
//                -> ApplyAttributeColor (colour::PageColours: the selected attribute takes
//                   the colour text, the BODY tag is rebuilt) -> preview and lbldone show it
//   command      -> a text builder (colour::, meta::, snippets::) -> CopyToClipboard
#pragma once

#include "core/colour/ChannelText.h"
#include "core/colour/PageColours.h"

#include <QMainWindow>
#include <array>

class ContrastWindow;
class KeywordsWindow;
class DescriptionWindow;
class QAction;
class QButtonGroup;
class QLabel;
class QMenu;
class QRadioButton;
class QScrollBar;
class QWidget;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Selects the background, places and shows the window, paints it once and
    // runs the first colour update.
    void StartUp();

    // Read-outs and channel texts from the current slider values.
    void ShowChannelValues();
    // The selected attribute takes the current colour; the BODY tag is rebuilt.
    void ApplyAttributeColor();
    // The two above, in that order: what every slider event runs.
    void UpdateColour();

    // Option buttons and Attributes menu share this; the check marks follow.
    void SelectAttribute(colour::Attribute attribute);
    [[nodiscard]] colour::Attribute SelectedAttribute() const { return colours_.Selected(); }

    // The "&Copy" command: a colour update, then the tag as shown to the clipboard.
    void CopyBodyTag();
    void ShowAbout();
    void Exit();

    // The BODY tag as the window shows it.
    [[nodiscard]] QString BodyTag() const;

    // The meta windows, created hidden on first use and kept until the end.
    KeywordsWindow* EnsureKeywordsWindow();
    DescriptionWindow* EnsureDescriptionWindow();
    void ShowKeywordsWindow();
    void ShowDescriptionWindow();

    // The page skeleton with the BODY tag and both META tags as shown.
    void CopyMinimalPage();

    // Help: the program's help at its contents, the style guide, the support
    // topic, and F1's topic for the focused control.
    void ShowProgramHelp();
    void ShowStyleGuide();
    void ShowSupportTopic();
    void ShowContextHelp();

    // Beyond the BODY tag: the contrast window and its nudge, the colours as
    // CSS, a modern page, and colours pasted in from the clipboard.
    ContrastWindow* EnsureContrastWindow();
    void ShowContrastWindow();
    void NudgeSelectedToPass();
    void CopyColoursAsCss();
    void CopyHtml5Page();
    void PasteColours();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ChannelControls {
        colour::Channel channel;
        QScrollBar* slider = nullptr;
        QLabel* decimal = nullptr;
        QLabel* hex = nullptr;
        QLabel* text = nullptr;
    };

    void BuildControls();
    void BuildMenus();
    void BuildFocusChain();
    void KeepOptionGroupOneTabStop();
    bool MoveWithinOptionGroup(int step);
    void ShowPreviewColour(colour::Attribute attribute, int red, int green, int blue);
    void SetSlidersQuietly(int red, int green, int blue);
    void ShowBodyTagAndContrast();

    colour::PageColours colours_;
    std::array<ChannelControls, 3> channels_{};
    std::array<QRadioButton*, colour::kAttributeCount> options_{};
    std::array<QAction*, colour::kAttributeCount> attributeActions_{};
    std::array<QWidget*, colour::kAttributeCount> previewTargets_{};
    QButtonGroup* optionGroup_ = nullptr;
    QLabel* lbldone_ = nullptr;
    KeywordsWindow* keywordsWindow_ = nullptr;
    DescriptionWindow* descriptionWindow_ = nullptr;
    ContrastWindow* contrastWindow_ = nullptr;
};
