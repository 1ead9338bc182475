#include "gui/platform/RuntimeFolder.h"

// Windows has no runtime folder to stand in for: Qt keeps what it needs in
// the user's own temporary folder.
PrivateRuntimeFolder::PrivateRuntimeFolder() = default;

PrivateRuntimeFolder::~PrivateRuntimeFolder() = default;
