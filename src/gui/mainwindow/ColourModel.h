// The page's colours for the windows: the core's colour::PageColours behind
// one change notice. The views (sliders, read-outs, tag box, preview,
// contrast bands, contrast window) draw from it when it says what changed,
// and every edit goes through it; no view keeps a colour of its own, and
// nothing is read back from one.
#pragma once

#include "core/colour/PageColours.h"

#include <QFlags>
#include <QObject>

class ColourModel : public QObject {
    Q_OBJECT

public:
    enum class Change {
        Chosen = 0x1,         // the colour on the sliders
        SelectedColour = 0x2, // the selected attribute's colour
        AllColours = 0x4,     // all five colours
        Selection = 0x8,      // which attribute the sliders set
    };
    Q_DECLARE_FLAGS(Changes, Change)

    explicit ColourModel(QObject* parent);

    [[nodiscard]] const colour::PageColours& Colours() const { return colours_; }
    [[nodiscard]] colour::Attribute Selected() const { return colours_.Selected(); }
    [[nodiscard]] colour::Rgb Chosen() const { return colours_.Chosen(); }
    [[nodiscard]] colour::Rgb SelectedColour() const {
        return colours_.Colour(colours_.Selected());
    }

    void Select(colour::Attribute attribute);
    // The colour update: the colour is chosen and the selected attribute
    // takes it.
    void ChooseAndApply(colour::Rgb colour);
    // The colour update with the colour already chosen (the "&Copy" button).
    void ApplyChosen();
    // All five colours at once; the chosen colour becomes the selected one's.
    void SetAll(const colour::ColourSet& colours);

signals:
    void changed(ColourModel::Changes what);

private:
    colour::PageColours colours_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ColourModel::Changes)
