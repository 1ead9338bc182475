// The "Meta Keywords" window: six keyword boxes and the META keywords tag
// rebuilt on every change of any of them.
#pragma once

#include "meta/MetaTags.h"
#include "meta/MetaWindow.h"

#include <array>

class QLineEdit;

class Form2 : public MetaWindow {
    Q_OBJECT

public:
    explicit Form2(QWidget* owner);

    // The tag from the six boxes exactly as they stand.
    void BuildKeywordsTag();

protected:
    void ClearBoxes() override;

private:
    std::array<QLineEdit*, meta::kKeywordBoxCount> boxes_{};
};
