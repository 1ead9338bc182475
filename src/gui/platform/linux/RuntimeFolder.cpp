#include "gui/platform/RuntimeFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

PrivateRuntimeFolder::PrivateRuntimeFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && *runtime != '\0') {
        return;
    }
    const char* temp = std::getenv("TMPDIR");
    std::string pattern = (temp != nullptr && *temp != '\0' ? std::string(temp) : "/tmp") +
                          "/htmlpallux-runtime-XXXXXX";
    // mkdtemp makes it 0700, under a name no one else can have taken.
    if (::mkdtemp(pattern.data()) == nullptr) {
        return; // the toolkit's own default then, warning included
    }
    made_ = pattern;
    ::setenv("XDG_RUNTIME_DIR", made_.c_str(), 1);
}

PrivateRuntimeFolder::~PrivateRuntimeFolder() {
    if (made_.empty()) {
        return;
    }
    std::error_code ignored;
    std::filesystem::remove_all(made_, ignored);
    ::unsetenv("XDG_RUNTIME_DIR");
}
