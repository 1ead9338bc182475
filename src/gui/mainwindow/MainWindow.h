// The main window (object name "form1"): the colour picker, the row of
// buttons, the menu bar, and the program's other windows.
//
// How a user action travels through the layers:
//   slider event -> ColourPicker::ShowChannelValues (core colour::ReadChannel:
//                   read-outs and channel texts)
//                -> ColourPicker::ApplyAttributeColor (core colour::PageColours:
//                   the selected attribute takes the colour text, the BODY tag
//                   is rebuilt) -> preview and tag box ("lbldone") show it
//                -> bodyTagChanged -> the contrast window, while it is open
//   command      -> a row of the menu or button table -> a core text builder
//                   (colour::, meta::, snippets::) -> CopyToClipboard
#pragma once

#include "core/colour/PageColours.h"
#include "core/colour/VisionSimulation.h"

#include <QMainWindow>
#include <array>

class ColourPicker;
class ContrastWindow;
class DescriptionWindow;
class KeywordsWindow;
class QAction;
class QMenu;
class RecentColourSets;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    // Selects the background, places and shows the window, paints it once and
    // runs the first colour update.
    void StartUp();

    [[nodiscard]] ColourPicker* Picker() const { return picker_; }
    // The BODY tag as the window shows it.
    [[nodiscard]] QString BodyTag() const;

    // The "&Copy" command: a colour update, then the tag as shown to the clipboard.
    void CopyBodyTag();
    void ShowAbout();
    void Exit();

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

    // Attributes > "&Recent colour sets": the five colours of the last copies.
    [[nodiscard]] RecentColourSets* RecentSets() const { return recentSets_; }
    void ClearRecentColourSets();
    // Attributes > "Show contrast ba&nds": bands on the sliders or none,
    // remembered for the next start.
    void ShowContrastBands(bool shown);
    // Attributes > "Preview as seen &with": the preview pane (and the
    // contrast window's simulated line) as seen with a deficiency.
    void ShowPreviewAsSeenWith(colour::Vision vision);

protected:
    void closeEvent(QCloseEvent* event) override;
    // F1 while a menu is open asks for that menu's topic.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildButtons(QWidget* client);
    void BuildMenus();
    void BuildFocusChain();
    void ShowAttributeChecked(colour::Attribute attribute);
    void RefreshContrast();
    // Every copy that carries the five colours adds them to the recent sets.
    void RememberColours();
    void ShowRememberedContrastBands();

    ColourPicker* picker_ = nullptr;
    std::array<QAction*, colour::kAttributeCount> attributeActions_{};
    KeywordsWindow* keywordsWindow_ = nullptr;
    DescriptionWindow* descriptionWindow_ = nullptr;
    ContrastWindow* contrastWindow_ = nullptr;
    RecentColourSets* recentSets_ = nullptr;
};
