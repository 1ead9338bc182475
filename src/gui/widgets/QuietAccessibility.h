// Windows made hidden, to be read rather than shown, say nothing to
// assistive technology while they are built: every name, description, text
// and caret set in them would reach a screen reader as an event, and a burst
// of them makes it drop what follows, the note of the copy that made the
// windows included. Shown later, a window is read as it then stands.
#pragma once

#include <QAccessible>

class QuietAccessibility {
public:
    // From now until the object goes, accessibility events are dropped.
    QuietAccessibility();
    ~QuietAccessibility();
    QuietAccessibility(const QuietAccessibility&) = delete;
    QuietAccessibility& operator=(const QuietAccessibility&) = delete;
    QuietAccessibility(QuietAccessibility&&) = delete;
    QuietAccessibility& operator=(QuietAccessibility&&) = delete;

private:
    QAccessible::UpdateHandler previous_;
};
