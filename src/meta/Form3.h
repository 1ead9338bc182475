// The "Meta description" window: one description line and the META
// description tag rebuilt on every change of it.
#pragma once

#include "meta/MetaWindow.h"

class QLineEdit;

class Form3 : public MetaWindow {
    Q_OBJECT

public:
    explicit Form3(QWidget* owner);

    // The tag from the description exactly as it stands.
    void BuildDescriptionTag();

protected:
    void ClearBoxes() override;

private:
    QLineEdit* description_ = nullptr;
};
