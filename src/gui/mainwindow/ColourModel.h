// The page's colours for the windows: the core's colour::PageColours behind
// one change notice. The views (sliders, read-outs, tag box, preview,
// contrast bands, contrast window) draw from it when it says what changed,
// and every edit goes through it; no view keeps a colour of its own, and
// nothing is read back from one.
//
// It holds two schemes, the light one the BODY tag is made of and, once the
// user makes or edits one, a dark one, each with its focus ring's colour. The
// views show and edit one of them, the shown scheme; the BODY tag is always
// the light one's.
#pragma once

#include "core/colour/PageColours.h"
#include "core/colour/Schemes.h"

#include <QFlags>
#include <QObject>
#include <array>
#include <optional>

class ColourModel : public QObject {
    Q_OBJECT

public:
    enum class Change {
        Chosen = 0x1,         // the colour on the sliders
        SelectedColour = 0x2, // the selected attribute's colour
        AllColours = 0x4,     // all five colours
        Selection = 0x8,      // which attribute the sliders set
        Scheme = 0x10,        // which scheme is shown, or whether a dark one exists
        Gamut = 0x20,         // whether colours are chosen in Display P3
    };
    Q_DECLARE_FLAGS(Changes, Change)

    explicit ColourModel(QObject* parent);

    // The shown scheme's colours.
    [[nodiscard]] const colour::PageColours& Colours() const { return colours_; }
    [[nodiscard]] colour::Attribute Selected() const { return colours_.Selected(); }
    [[nodiscard]] colour::Rgb Chosen() const { return colours_.Chosen(); }
    [[nodiscard]] colour::P3Colour ChosenWide() const { return colours_.ChosenWide(); }
    [[nodiscard]] colour::Rgb SelectedColour() const {
        return colours_.Colour(colours_.Selected());
    }
    // The shown scheme's focus ring colour; chosen anew first when the
    // colours have left it short against the background or the link.
    [[nodiscard]] colour::Rgb Focus() const;

    [[nodiscard]] colour::Scheme ShownScheme() const { return shown_; }
    [[nodiscard]] bool HasDarkScheme() const { return hasDark_; }
    // The light scheme's five colours and its BODY tag, whichever is shown.
    [[nodiscard]] const colour::ColourSet& LightColours() const;
    [[nodiscard]] std::string LightBodyTag() const;
    // Both schemes as the style sheet outputs write them; no dark one until
    // it was made or edited.
    [[nodiscard]] colour::SchemePair Schemes() const;

    // Wide gamut: colours chosen in Display P3, each with the sRGB colour it
    // falls back to. Off, every colour is an sRGB one and the P3 colours are
    // neither shown nor written.
    void SetWideGamut(bool on);
    [[nodiscard]] bool WideGamut() const { return wideGamut_; }
    // Both schemes' P3 colours (Schemes() holds their fallbacks), with wide
    // gamut on and a dark scheme made; else nothing.
    [[nodiscard]] std::optional<colour::WidePair> WideSchemes() const;

    void Select(colour::Attribute attribute);
    // The colour update: the colour is chosen and the selected attribute
    // takes it.
    void ChooseAndApply(colour::Rgb colour);
    // The same with a colour chosen in P3 (with wide gamut on).
    void ChooseWideAndApply(colour::P3Colour colour);
    // The colour update with the colour already chosen (the "&Copy" button).
    void ApplyChosen();
    // All five colours of the shown scheme at once; the chosen colour becomes
    // the selected one's.
    void SetAll(const colour::ColourSet& colours);

    // Which scheme the views show and edit. Showing the dark one makes it
    // exist: as it stands, or a copy of the light one when there was none.
    void ShowScheme(colour::Scheme scheme);
    // The dark scheme replaced (made from the light one).
    void SetDarkScheme(const colour::SchemeColours& dark);
    // Both schemes read back from an output or a recent set: the light one,
    // and the dark one when the pair has one (else the dark one stays). With
    // `wide`, their page colours are those P3 colours, and the pair's the
    // fallbacks that follow from them.
    void SetSchemes(const colour::SchemePair& schemes,
                    const std::optional<colour::WidePair>& wide = std::nullopt);

signals:
    void changed(ColourModel::Changes what);

private:
    static std::size_t SchemeIndex(colour::Scheme scheme) {
        return scheme == colour::Scheme::Light ? 0 : 1;
    }
    // After the shown colours change: whether the focus colour still shows
    // against the background and the link. Choosing a new one costs a search
    // along two hue lines, too much for every step of a drag, so it waits
    // until someone asks for the colour (Focus).
    void NoteWhetherFocusShows();
    // One scheme's colours and focus colour put in place, shown or not.
    void PlaceScheme(colour::Scheme scheme, const colour::SchemeColours& colours,
                     const colour::P3Set* wide = nullptr);
    [[nodiscard]] const colour::ColourSet& ColoursOf(colour::Scheme scheme) const;
    void SettleShownFocus() const;

    colour::PageColours colours_;
    colour::Scheme shown_ = colour::Scheme::Light;
    // The five colours of the scheme not shown, and their P3 forms.
    colour::ColourSet hiddenColours_{};
    colour::P3Set hiddenWide_{};
    bool wideGamut_ = false;
    // Settled by Focus() when stale, hence mutable.
    mutable std::array<colour::Rgb, 2> focus_{};
    // Chosen on first use, not at start-up, which has no use for it.
    mutable bool shownFocusStale_ = true;
    bool hasDark_ = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ColourModel::Changes)
