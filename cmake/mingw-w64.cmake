# Cross-building for 64-bit Windows with Debian's MinGW-w64 (POSIX threads).
# The Windows Qt is found in PALLUX_WINDOWS_QT (a cache or environment
# variable: the prefix scripts/windows/build-qt.sh installs into). Programs
# built for Windows that the build runs itself (tests' discovery, tools) run
# under wine64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)

if(NOT PALLUX_WINDOWS_QT AND DEFINED ENV{PALLUX_WINDOWS_QT})
    set(PALLUX_WINDOWS_QT "$ENV{PALLUX_WINDOWS_QT}")
endif()
# Try-compile projects read the toolchain file again; pass the prefix on.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PALLUX_WINDOWS_QT)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet})
if(PALLUX_WINDOWS_QT)
    list(APPEND CMAKE_FIND_ROOT_PATH "${PALLUX_WINDOWS_QT}")
    list(APPEND CMAKE_PREFIX_PATH "${PALLUX_WINDOWS_QT}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Under wine64, in the project's own Wine prefix (scripts/windows/wine-run.sh).
get_filename_component(pallux_source_dir "${CMAKE_CURRENT_LIST_DIR}" DIRECTORY)
set(CMAKE_CROSSCOMPILING_EMULATOR "${pallux_source_dir}/scripts/windows/wine-run.sh")
