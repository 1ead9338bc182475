// The "Meta description" window: one description line and the META
// description tag rebuilt on every change of it.
#pragma once

#include "gui/metawindows/MetaWindow.h"

class QLabel;
class QLineEdit;

class DescriptionWindow : public MetaWindow {
    Q_OBJECT

public:
    explicit DescriptionWindow(QWidget* owner);

    // The tag from the description as it stands, made safe for the page.
    void BuildDescriptionTag();

    // How many characters the tag's description has, with a hint past the
    // length search engines show.
    [[nodiscard]] QString CountText() const;

protected:
    void ClearBoxes() override;

private:
    void ShowCount();

    QLineEdit* description_ = nullptr;
    QLabel* count_ = nullptr;
    // Whether the count shows the length warning now.
    bool tooLong_ = false;
};
