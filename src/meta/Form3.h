// The "Meta description" window: one description line and the META
// description tag rebuilt on every change of it.
#pragma once

#include "meta/MetaWindow.h"

class QLabel;
class QLineEdit;

class Form3 : public MetaWindow {
    Q_OBJECT

public:
    explicit Form3(QWidget* owner);

    // The tag from the description exactly as it stands.
    void BuildDescriptionTag();

    // How many characters the description has, with a hint past the length
    // search engines show.
    [[nodiscard]] QString CountText() const;

protected:
    void ClearBoxes() override;

private:
    void ShowCount();

    QLineEdit* description_ = nullptr;
    QLabel* count_ = nullptr;
};
