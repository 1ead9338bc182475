// The "Meta Keywords" window: six keyword boxes and the META keywords tag
// rebuilt on every change of any of them.
#pragma once

#include "core/meta/MetaTags.h"
#include "gui/metawindows/MetaWindow.h"

#include <array>

class QLineEdit;

class KeywordsWindow : public MetaWindow {
    Q_OBJECT

public:
    explicit KeywordsWindow(QWidget* owner);

    // The tag from the six boxes as they stand, made safe for the page.
    void BuildKeywordsTag();

protected:
    void ClearBoxes() override;

private:
    std::array<QLineEdit*, meta::kKeywordBoxCount> boxes_{};
};
