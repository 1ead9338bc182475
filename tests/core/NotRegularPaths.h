// Paths to what is not a regular file, which a file read must refuse without
// waiting on it: a pipe no one writes to and a device, as each system has
// them (posix/ and windows/, chosen in CMake).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class NotRegularPaths {
public:
    struct Named {
        const char* name;
        std::string path;
    };

    // The pipe is made in `folder` where the system keeps pipes in folders.
    explicit NotRegularPaths(const std::filesystem::path& folder);
    ~NotRegularPaths();
    NotRegularPaths(const NotRegularPaths&) = delete;
    NotRegularPaths& operator=(const NotRegularPaths&) = delete;

    // Empty when the pipe could not be made.
    const std::vector<Named>& Paths() const { return paths_; }

private:
    std::vector<Named> paths_;
    std::intptr_t pipe_ = 0;
};
