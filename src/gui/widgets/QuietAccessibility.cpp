/*
 * Swaps Qt's process-wide accessibility update handler for an empty one, then restores the
 * previous; nested objects must end in reverse order.
 */
#include "gui/widgets/QuietAccessibility.h"

namespace {

void DropEvent(QAccessibleEvent* /*event*/) {}

} // namespace

QuietAccessibility::QuietAccessibility()
    : previous_(QAccessible::installUpdateHandler(&DropEvent)) {}

QuietAccessibility::~QuietAccessibility() {
    QAccessible::installUpdateHandler(previous_);
}
