/*
 * Makes a FIFO in the given folder and lists it beside /dev/zero.
 */
#include "NotRegularPaths.h"

#include <sys/stat.h>

NotRegularPaths::NotRegularPaths(const std::filesystem::path& folder) {
    const std::string fifo = (folder / "pipe").string();
    // mkfifo fails if the name exists; then neither path is listed.
    if (::mkfifo(fifo.c_str(), 0600) == 0) {
        paths_ = {{"pipe", fifo}, {"device", "/dev/zero"}};
    }
}

NotRegularPaths::~NotRegularPaths() = default;
