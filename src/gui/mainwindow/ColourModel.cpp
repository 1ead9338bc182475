#include "gui/mainwindow/ColourModel.h"

ColourModel::ColourModel(QObject* parent) : QObject(parent) {
    setObjectName(QLatin1StringView("colourModel"));
}

void ColourModel::Select(colour::Attribute attribute) {
    colours_.Select(attribute);
    emit changed(Change::Selection);
}

void ColourModel::ChooseAndApply(colour::Rgb colour) {
    colours_.Choose(colour);
    colours_.ApplyChosen();
    emit changed(Change::Chosen | Change::SelectedColour);
}

void ColourModel::ApplyChosen() {
    colours_.ApplyChosen();
    emit changed(Change::SelectedColour);
}

void ColourModel::SetAll(const colour::ColourSet& colours) {
    colours_.SetAll(colours);
    emit changed(Change::Chosen | Change::AllColours);
}
