#include "core/placement/Placement.h"

namespace placement {

TwipPoint CenteredPlace(TwipSize screen, TwipSize window, double divisor) {
    return {(screen.width - window.width) / 2.0, (screen.height - window.height) / divisor};
}

} // namespace placement
