// The main window (object name "form1"): the colour picker, the row of
// buttons, the menu bar, and the program's other windows.
//
// How a user action travels through the layers:
//   slider event -> ColourPicker -> ColourModel (core colour::PageColours: the
//                   colour is chosen, the selected attribute takes it)
//                -> one change notice -> the read-outs and channel texts (core
//                   colour::ReadChannel), the preview, the tag box ("lbldone")
//                   with the rebuilt BODY tag, the contrast bands, and the
//                   contrast window while it is open
//   command      -> a row of the menu or button table -> a core text builder
//                   (colour::, meta::, snippets::) -> CopyToClipboard, and a
//                   note beside the button or menu naming what was copied
//   paste, drop  -> the clipboard's text, or a file read bounded with its
//   or file         local sheets (PageFile) -> core reader::ReadPastedText
//                -> TakeReading: the model takes the schemes, and one message
//                   (PasteReport) says where each colour came from
#pragma once

#include "core/colour/PageColours.h"
#include "core/colour/RecentSets.h"
#include "core/colour/Schemes.h"
#include "core/colour/VisionContrast.h"
#include "core/colour/VisionSimulation.h"
#include "core/read/PageRead.h"
#include "gui/mainwindow/ColourModel.h"
#include "gui/mainwindow/PasteReport.h"
#include "gui/mainwindow/RememberedSwitches.h"
#include "gui/mainwindow/SettingsNotKeptMessage.h"

#include <QMainWindow>
#include <array>

class ColourEntry;
class ColourPicker;
class ContrastWindow;
class DescriptionWindow;
class KeywordsWindow;
class QAction;
class QMenu;
class RecentColourSets;
class ScreenColourPick;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // After a copy, the note beside the command names what went to the
    // clipboard: a fixed snippet by its name, a composed text with its length,
    // a colour with the colour itself. A text that carries the focus ring
    // also says when no ring colour could stand out on a scheme.
    enum class CopyTold { Name, NameAndLength, NameAndText, NameLengthAndFocusRing };

    explicit MainWindow(QWidget* parent = nullptr);

    // Selects the background, places and shows the window, paints it once and
    // runs the first colour update.
    void StartUp();

    [[nodiscard]] ColourPicker* Picker() const { return picker_; }
    [[nodiscard]] ColourModel* Colours() const { return colours_; }
    // The BODY tag as the window shows it.
    [[nodiscard]] QString BodyTag() const;

    // The "&Copy" button's text: a colour update, then the tag as shown. This
    // and the CSS and HTML5 copies also add the five colours to the recent sets.
    QString BodyTagToCopy();
    void ShowAbout();
    void Exit();

    // The meta windows, created hidden on first use and kept until the end.
    KeywordsWindow* EnsureKeywordsWindow();
    DescriptionWindow* EnsureDescriptionWindow();
    void ShowKeywordsWindow();
    void ShowDescriptionWindow();

    // The page skeleton with the BODY tag and both META tags as shown.
    QString MinimalPageToCopy();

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
    QString ColoursAsCssToCopy();
    QString Html5PageToCopy();
    void PasteColours();
    // File > "Check &page or style sheet...", and an .html or .css file
    // dropped on the window: read with the local sheets it links, the
    // colours taken as a paste takes them, and one message says from where.
    void CheckPageFile();
    void TakePageFile(const QString& path);
    // What the reader found, into the model, and the message about it.
    void TakeReading(const reader::PageReading& reading, PasteOrigin origin);
    // Today's message for a paste refused for transparency or a partial BODY
    // tag; false when the paste is neither.
    bool ShowRefusedPaste(const reader::PageReading& reading);

    // Attributes > "&Recent colour sets": the five colours of the last copies.
    [[nodiscard]] RecentColourSets* RecentSets() const { return recentSets_; }
    void ClearRecentColourSets();
    // A recent set chosen in the submenu: both its schemes come back.
    void ApplyRecentSet(const colour::RecentSet& set);
    // Attributes > "Show contrast ba&nds": bands on the sliders or none,
    // remembered for the next start.
    void ShowContrastBands(bool shown);
    // Attributes > "Sliders in &OKLCH": the sliders as OKLCH lightness,
    // chroma and hue, or red, green and blue; the colour stays. Remembered.
    void ShowSlidersInOklch(bool oklch);
    void ShowWideGamut(bool wide);
    // Attributes > "&Dark scheme": the views show and edit the dark scheme or
    // the light one; the BODY tag keeps the light one's colours. And "Make
    // dark &from light": a dark scheme that passes, made from the light one,
    // then shown.
    void ShowDarkScheme(bool dark);
    void MakeDarkFromLight();
    // File > "Copy colours as CSS for &both schemes", "... design &tokens",
    // "... Tail&wind theme": both schemes, a dark one made first if none.
    QString ColoursForBothSchemesToCopy();
    QString ColoursAsDesignTokensToCopy();
    QString ColoursAsTailwindThemeToCopy();
    // Attributes > "Preview as seen &with": the preview pane (and the
    // contrast window's simulated line) as seen with a deficiency.
    void ShowPreviewAsSeenWith(colour::Vision vision);
    // "Preview as seen &with" > "&Severity": how strongly the partial
    // deficiencies are seen, in percent; remembered.
    void SetVisionSeverity(int percent);
    // "Preview as seen &with" > "Contrast for e&very type": the contrast
    // window, its nudge and the bands judge every deficiency, or only the
    // one the preview is seen with; remembered.
    void CheckContrastForEveryVision(bool every);
    // Normal vision and the deficiencies the contrast checks judge now.
    [[nodiscard]] colour::VisionCheck CheckedVisions() const;
    // Qt's colour dialog for the selected attribute's colour (made on first
    // use); OK moves the sliders there. And that colour's text, e.g. "#336699".
    ColourEntry* EnsureColourEntry();
    void EnterColour();
    void ApplyEnteredColour(const colour::Rgb& rgb);
    QString ColourTextToCopy();
    // Attributes > "Copy colour as O&KLCH": the selected colour as oklch(),
    // with the fewest decimals that read back to it.
    QString ColourAsOklchToCopy();
    // Attributes > "Pick from &screen": the selected attribute's colour from
    // a pixel the user picks; the program's one screen pick, made on first use.
    ScreenColourPick* EnsureScreenPick();
    void PickFromScreen();

signals:
    // An .html or .css file was dropped on the window.
    void pageFileDropped(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    // F1 while a menu is open asks for that menu's topic.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildButtons(QWidget* client);
    void BuildMenus();
    void BuildFocusChain();
    // The menu and the contrast window follow the colours' change notice.
    void ShowColourChanges(ColourModel::Changes what);
    // The title and the "&Dark scheme" check mark say which scheme is shown.
    void ShowSchemeShown();
    // Both schemes for an output (a dark one made from the light one first
    // when there is none); the copy is remembered among the recent sets.
    colour::SchemePair SchemesForOutput();
    // A dark scheme made from the light one, for every vision the contrast
    // checks judge, and the pairs it leaves short, each worded.
    struct MadeDark {
        colour::SchemeColours dark;
        QStringList unmet;
    };
    [[nodiscard]] MadeDark MakeDarkScheme() const;
    // The grid, the simulated line and the focus ring's verdict, for the
    // scheme shown.
    void ShowContrastOfShownScheme();
    // For each scheme the outputs write whose page leaves no focus ring
    // colour 3:1 from both its background and its link, a line that says so
    // with the best ratio a ring can reach; empty when every ring can pass.
    [[nodiscard]] QString FocusRingNotes() const;
    // The style sheet for both schemes, with the sets for more contrast.
    [[nodiscard]] std::string BothSchemesCss(const colour::SchemePair& schemes) const;
    // Every copy that carries the five colours adds them to the recent sets.
    void RememberColours();
    void ShowRememberedSwitches();
    // Saves the recent sets and the switches where they changed, telling
    // once in the run when that fails.
    void SavePendingSettings();
    // Puts `text` on the clipboard and shows the note naming it (`what`)
    // beside `source`: a button, or a menu of the menu bar.
    void CopyAndTell(const QString& text, QWidget* source, const QString& what, CopyTold told);
    void ShowWhetherPickWorks();
    void NoteBesideAttributesMenu(const QString& message);

    ColourModel* colours_ = nullptr;
    ColourPicker* picker_ = nullptr;
    std::array<QAction*, colour::kAttributeCount> attributeActions_{};
    KeywordsWindow* keywordsWindow_ = nullptr;
    DescriptionWindow* descriptionWindow_ = nullptr;
    ContrastWindow* contrastWindow_ = nullptr;
    RecentColourSets* recentSets_ = nullptr;
    ColourEntry* colourEntry_ = nullptr;
    // Said with the next copy's note: the dark scheme that copy had to make.
    QString darkMadeNote_;
    RememberedSwitches switches_;
    // "Contrast for e&very type" is checked.
    bool everyVision_ = false;
    SettingsNotKeptMessage notKept_;
    ScreenColourPick* screenPick_ = nullptr;
};
