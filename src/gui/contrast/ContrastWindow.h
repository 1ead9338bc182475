// The contrast window (object name "ContrastWindow"): how readable the page's
// colours are on its background, judged live while they are picked, and a way
// to nudge a colour until it passes.
//
// Its lines, top to bottom: the grid (a table, "contrastGrid": one row per
// colour pair, each with a sample of the pair, its ratio and its verdicts,
// walked cell by cell with the arrow keys; while colour visions are checked,
// a row under each for the vision that sees the pair worst), the message,
// the buttons. A
// further line goes between the grid and the message.
#pragma once

#include "core/colour/PageColours.h"
#include "core/colour/Rgb.h"
#include "core/colour/VisionContrast.h"
#include "core/colour/VisionSimulation.h"

#include <QBrush>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>

class QLabel;
class QScrollArea;
class QTableWidget;
class QVBoxLayout;

class ContrastWindow : public QWidget {
    Q_OBJECT

public:
    explicit ContrastWindow(QWidget* owner);

    // Refreshes the grid from the five page colours and the focus ring's; a
    // message about other colours than these goes. When `check` covers any
    // deficiency, each pair's row has one under it with the pair's worst
    // ratio under normal vision and those, its verdicts, and the name of the
    // vision it comes from. With `wide`, the P3 colours of which `colours`
    // are the sRGB fallbacks: each pair's own ratio is then the lower of the
    // two, so each verdict holds for both, and a line under the grid says so.
    void ShowContrast(const colour::ColourSet& colours, colour::Rgb focus,
                      const colour::VisionCheck& check = {}, const colour::P3Set* wide = nullptr);
    // The line under the grid for the deficiency the preview is seen with: the
    // lowest ratio on the background and the link against the text, both from
    // the simulated colours. Hidden for normal vision.
    void ShowSimulatedContrast(colour::Vision vision, double severity,
                               const colour::ColourSet& colours);
    [[nodiscard]] QString SimulatedContrastText() const;
    // The line under the grid that says no focus ring colour can pass, with
    // the best one can do (the owner words it); hidden when `verdict` is empty.
    void ShowFocusRingVerdict(const QString& verdict);
    [[nodiscard]] QString FocusRingVerdict() const;
    // Shows the window (creating nothing new), brought forward.
    void ShowWindow();

    // What "&Nudge to pass" does with the selected colour: where to move it
    // (nothing when it stays) and what to tell the user. With deficiencies
    // in `check`, the colour must pass under each of them too; where none
    // does, the message names the one that holds it back and the best ratio.
    struct Nudge {
        std::optional<colour::Rgb> moveTo;
        QString message;
    };
    [[nodiscard]] static Nudge PlanNudge(colour::Attribute selected,
                                         const colour::ColourSet& colours,
                                         const colour::VisionCheck& check = {});

    // A vision as the window names it: "deuteranopia", "normal vision".
    [[nodiscard]] static QString VisionName(colour::Vision vision);

    // What the grid says for one row, as shown, empty cells left out:
    // "4.54:1 ✓ Pass ✓ Pass ✗ Fail".
    [[nodiscard]] QString RowText(int row) const;
    [[nodiscard]] QString Message() const;
    // Shows the message below the grid; the window grows to show all of it,
    // as far as the screen has room (beyond that the window scrolls).
    void SetMessage(const QString& text);

    // All of the grid, the message and the buttons, without scrolling.
    [[nodiscard]] QSize sizeHint() const override;

    // The colour pairs the grid judges, one row each (and one under each for
    // the worst vision).
    static constexpr std::size_t kPairCount = 7;

signals:
    // "&Nudge to pass": the owner moves the selected colour and its sliders.
    void nudgeRequested();

private:
    // One pair: the colour judged, what it is judged against, and its
    // sample's background and inks; with wide gamut on, also the two judged
    // as P3.
    struct Pair {
        colour::Rgb colour;
        colour::Rgb against;
        colour::Rgb backdrop;
        colour::Rgb first;
        std::optional<colour::Rgb> second;
        bool wide = false;
        colour::P3Colour wideColour{};
        colour::P3Colour wideAgainst{};
        friend bool operator==(const Pair&, const Pair&) = default;
    };
    // A verdict as its cells show it, worded once for the window's life.
    struct VerdictLook {
        QString text; // the mark and the word
        QString word; // read out without the mark
        QBrush background;
        QBrush ink;
    };
    struct VerdictLooks {
        VerdictLook pass;
        VerdictLook fail;
        QString spoken; // %1 the word, %2 the ratio
    };

    // The table, its headings and its empty cells.
    void BuildGrid();
    // A verdict cell: the mark and the word in the verdict's colours.
    void ShowVerdict(int row, int column, bool pass, const QString& ratio);
    // Adds a row under each pair for the vision that sees it worst, or takes
    // them away; and where a pair's own row is.
    void ShowWorstRows(bool shown);
    [[nodiscard]] bool WorstRowsShown() const;
    [[nodiscard]] int PairRow(std::size_t pair) const;
    // A row's ratio and the verdicts that apply to its pair.
    void ShowPairVerdicts(int row, std::size_t pair, double ratio);
    // A pair's row, and the one under it while visions are checked.
    void ShowPair(std::size_t index, const Pair& pair, const colour::VisionCheck& check);
    // A sample cell: its first word in `first`, a second in `second`.
    void ShowSample(int row, const QColor& background, const QColor& first, const QColor& second);
    // The line that says the ratios judge P3 colours and fallbacks, or none.
    void ShowGamutLine(bool wide);
    // Grows the window to show the whole page (the message included) where
    // the screen has room.
    void FitPage();

    QTableWidget* grid_ = nullptr;
    VerdictLooks verdicts_;
    // What the grid shows, by pair, and the check its worst rows come from:
    // a pair that has not changed is not shown again.
    std::array<std::optional<Pair>, kPairCount> pairsShown_;
    colour::VisionCheck checkShown_;
    // Everything the window shows lives on one page in a scroll area, so the
    // window can be cut down to a small or strongly scaled screen.
    QWidget* page_ = nullptr;
    QVBoxLayout* lines_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QLabel* message_ = nullptr;
    std::optional<colour::ColourSet> shown_;
    QLabel* simulated_ = nullptr;
    // The size FitPage last asked for, and the size the window had after.
    QSize asked_;
    QSize given_;
    int rowHeight_ = 0;
    QLabel* gamutLine_ = nullptr;
    QLabel* focusRingVerdict_ = nullptr;
};
