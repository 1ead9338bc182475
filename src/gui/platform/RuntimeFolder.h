#pragma once

#include <string>

// Linux: outside a desktop session (started over su or ssh) XDG_RUNTIME_DIR is not
// set; the toolkit then warns on every start and makes a folder of its own in
// /tmp that it leaves behind. While one of these lives and the variable is
// unset, it names a private (0700) folder made for this run, which goes when
// the object does. Windows has no such folder, and this does nothing there.
class PrivateRuntimeFolder {
public:
    PrivateRuntimeFolder();
    ~PrivateRuntimeFolder();
    PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
    PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;

private:
    std::string made_; // empty: the session's own was kept
};
