#include "gui/mainwindow/ColourModel.h"

#include "core/colour/Contrast.h"

using colour::Attribute;
using colour::Scheme;

ColourModel::ColourModel(QObject* parent) : QObject(parent) {
    setObjectName(QLatin1StringView("colourModel"));
}

const colour::ColourSet& ColourModel::ColoursOf(Scheme scheme) const {
    return shown_ == scheme ? colours_.All() : hiddenColours_;
}

const colour::ColourSet& ColourModel::LightColours() const {
    return ColoursOf(Scheme::Light);
}

std::string ColourModel::LightBodyTag() const {
    return colour::BuildBodyTag(colour::StoredTextsOf(LightColours()));
}

colour::Rgb ColourModel::Focus() const {
    SettleShownFocus();
    return focus_[SchemeIndex(shown_)];
}

void ColourModel::SettleShownFocus() const {
    if (shownFocusStale_) {
        focus_[SchemeIndex(shown_)] = colour::ChooseFocusColour(colours_.All());
        shownFocusStale_ = false;
    }
}

colour::SchemePair ColourModel::Schemes() const {
    SettleShownFocus();
    colour::SchemePair pair{{LightColours(), focus_[SchemeIndex(Scheme::Light)]}, std::nullopt};
    if (hasDark_) {
        pair.dark =
            colour::SchemeColours{ColoursOf(Scheme::Dark), focus_[SchemeIndex(Scheme::Dark)]};
    }
    return pair;
}

void ColourModel::Select(Attribute attribute) {
    colours_.Select(attribute);
    emit changed(Change::Selection);
}

void ColourModel::ChooseAndApply(colour::Rgb colour) {
    colours_.Choose(colour);
    colours_.ApplyChosen();
    NoteWhetherFocusShows();
    emit changed(Change::Chosen | Change::SelectedColour);
}

void ColourModel::ChooseWideAndApply(colour::P3Colour colour) {
    colours_.ChooseWide(colour);
    colours_.ApplyChosen();
    NoteWhetherFocusShows();
    emit changed(Change::Chosen | Change::SelectedColour);
}

void ColourModel::SetWideGamut(bool on) {
    wideGamut_ = on;
    emit changed(Change::Gamut);
}

std::optional<colour::WidePair> ColourModel::WideSchemes() const {
    if (!wideGamut_ || !hasDark_) {
        return std::nullopt;
    }
    const bool lightShown = shown_ == Scheme::Light;
    const colour::P3Set& shown = colours_.AllWide();
    return colour::WidePair{lightShown ? shown : hiddenWide_, lightShown ? hiddenWide_ : shown};
}

void ColourModel::ApplyChosen() {
    colours_.ApplyChosen();
    NoteWhetherFocusShows();
    emit changed(Change::SelectedColour);
}

void ColourModel::SetAll(const colour::ColourSet& colours) {
    colours_.SetAll(colours);
    NoteWhetherFocusShows();
    emit changed(Change::Chosen | Change::AllColours);
}

void ColourModel::ShowScheme(Scheme scheme) {
    if (scheme == shown_) {
        return;
    }
    if (scheme == Scheme::Dark && !hasDark_) {
        hiddenColours_ = colours_.All();
        hiddenWide_ = colours_.AllWide();
        focus_[SchemeIndex(Scheme::Dark)] = focus_[SchemeIndex(Scheme::Light)];
        hasDark_ = true;
    }
    SettleShownFocus(); // while its colours are at hand
    const colour::ColourSet wasShown = colours_.All();
    const colour::P3Set wasShownWide = colours_.AllWide();
    colours_.SetAll(hiddenColours_, hiddenWide_);
    hiddenColours_ = wasShown;
    hiddenWide_ = wasShownWide;
    shown_ = scheme;
    emit changed(Change::Chosen | Change::AllColours | Change::Scheme);
}

void ColourModel::SetDarkScheme(const colour::SchemeColours& dark) {
    PlaceScheme(Scheme::Dark, dark);
    emit changed(Change::Chosen | Change::AllColours | Change::Scheme);
}

void ColourModel::SetSchemes(const colour::SchemePair& schemes,
                             const std::optional<colour::WidePair>& wide) {
    PlaceScheme(Scheme::Light, schemes.light, wide ? &wide->light : nullptr);
    if (schemes.dark) {
        PlaceScheme(Scheme::Dark, *schemes.dark, wide ? &wide->dark : nullptr);
    }
    emit changed(Change::Chosen | Change::AllColours | Change::Scheme);
}

void ColourModel::PlaceScheme(Scheme scheme, const colour::SchemeColours& colours,
                              const colour::P3Set* wide) {
    const colour::ColourSet page = wide != nullptr ? colour::SrgbFallbacksOf(*wide) : colours.page;
    const colour::P3Set pageWide = wide != nullptr ? *wide : colour::P3Of(colours.page);
    if (shown_ == scheme) {
        colours_.SetAll(page, pageWide);
        shownFocusStale_ = false;
    } else {
        hiddenColours_ = page;
        hiddenWide_ = pageWide;
    }
    focus_[SchemeIndex(scheme)] = colours.focus;
    hasDark_ = hasDark_ || scheme == Scheme::Dark;
}

void ColourModel::NoteWhetherFocusShows() {
    const colour::ColourSet& page = colours_.All();
    const colour::Rgb focus = focus_[SchemeIndex(shown_)];
    const auto shows = [focus](colour::Rgb against) {
        return colour::ContrastRatio(focus, against) >= colour::kFocusContrast;
    };
    // Once stale it stays so until chosen: a colour that shows again by
    // chance is not the one a choice would make.
    shownFocusStale_ = shownFocusStale_ || !shows(page[colour::IndexOf(Attribute::Background)]) ||
                       !shows(page[colour::IndexOf(Attribute::Link)]);
}
