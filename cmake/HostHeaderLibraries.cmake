# Header-only libraries of the host, for a cross build: Debian ships no
# MinGW copy of nlohmann/json, and its headers serve any target. The host's
# package file is read for the version check, but the target it defines
# would put all of /usr/include on the path, where the host's C library
# headers would shadow MinGW's; it is pointed at a copy of the library's own
# headers instead.
find_package(nlohmann_json 3.11 REQUIRED
    PATHS /usr/share/cmake/nlohmann_json NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
set(pallux_host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(COPY /usr/include/nlohmann DESTINATION ${pallux_host_headers})
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${pallux_host_headers})
