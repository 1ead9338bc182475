# The tests of the Windows build, each run by ctest under wine64 (the
# toolchain's emulator): the core tables as they are, and the window tests
# on Qt's offscreen platform, as on Linux. Wine hands no QT_* variable to a
# Windows program, so the platform is an argument, and Qt Test's output goes
# to stderr (QT_FORCE_STDERR_LOGGING) where ctest reads it. Each test's
# settings folder is its own: WindowTestMain points %APPDATA% at the
# XDG_CONFIG_HOME given here.
#
# Left out on Windows, and why:
#   HelpFilesTest, RecentColoursTest, SettingsNotKeptTest: their rows make
#     FIFOs, watch opens with inotify and take another user's rights with
#     seteuid; Windows has no FIFOs in folders, and the read-only and
#     damaged-file rows need a counterpart of their own.
#   ColourEntryTest: its test program talks D-Bus to a stand-in desktop
#     portal throughout; Windows has no portal and its Qt no D-Bus.
#   BrowserSchemesTest: it drives headless Chromium, which is not there for
#     Windows here.
#   HelpTest_late_threads: it preloads a library into the process (LD_PRELOAD).
#   MenuFontTest: it picks the fonts through fontconfig, which Windows lacks.
#   no_display_message, startup_display_messages: X and Wayland displays that
#     do not answer; Windows has no display to check, and
#     windows_start_up_messages below tests its own message instead.
#   The display tests under X and Wayland (xdotool, xclip, weston, AT-SPI,
#     Orca): windows_smoke below drives the program on Windows' own platform.
#   The fuzz corpora, the packaging and source checks and the benchmarks:
#     they test the same core code, or Linux's own files, in the Linux build.
set(PALLUX_WINDOWS_LEFT_OUT
    HelpFilesTest RecentColoursTest SettingsNotKeptTest BrowserSchemesTest ColourEntryTest)
set(windows_window_tests ${PALLUX_WINDOW_TESTS})
list(REMOVE_ITEM windows_window_tests ${PALLUX_WINDOWS_LEFT_OUT})
list(TRANSFORM windows_window_tests PREPEND windows/ OUTPUT_VARIABLE window_sources)
list(TRANSFORM window_sources APPEND .cpp)

# The Windows counterpart of the file rows left out above.
list(APPEND windows_window_tests FileChecksTest)
list(APPEND window_sources windows/FileChecksTest.cpp)

add_executable(window_tests windows/WindowTestMain.cpp ${window_sources})
set_target_properties(window_tests PROPERTIES AUTOMOC ON UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 10)
target_link_libraries(window_tests PRIVATE pallux_gui Qt6::Test Qt6::Sql)
target_compile_definitions(window_tests PRIVATE
    PALLUX_PYTHON="${PALLUX_PYTHON}"
    PALLUX_BROWSER_CHECK="${PROJECT_SOURCE_DIR}/tests/browser/schemes_in_browser.py")
add_dependencies(window_tests pallux_windows_runtime)

foreach(test IN LISTS windows_window_tests)
    add_test(NAME ${test} COMMAND window_tests ${test} -platform offscreen)
    set_tests_properties(${test} PROPERTIES ENVIRONMENT
        "QTEST_DISABLE_STACK_DUMP=1;XDG_CONFIG_HOME=Z:${CMAKE_CURRENT_BINARY_DIR}/config/${test}"
        TIMEOUT 300)
endforeach()

# The program with Qt's real Windows platform, on a virtual X server of its
# own, its copies read from inside Windows by a Win32 clipboard reader.
enable_language(C)
add_executable(clipboard_reader wine/ClipboardReader.c)
add_test(NAME windows_smoke
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/display/own_x_server.sh
            bash ${CMAKE_CURRENT_SOURCE_DIR}/wine/windows_smoke.sh ${CMAKE_BINARY_DIR}/bin
            $<TARGET_FILE:clipboard_reader>)
set_tests_properties(windows_smoke PROPERTIES LABELS display TIMEOUT 300)

# The installer and the portable zip, made by the target
# pallux_windows_packages (scripts/windows/test-windows.sh builds it first).
add_test(NAME windows_install
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/display/own_x_server.sh
            bash ${CMAKE_CURRENT_SOURCE_DIR}/wine/windows_install.sh
            ${PALLUX_INSTALLER} ${PALLUX_ZIP} $<TARGET_FILE:clipboard_reader>)
set_tests_properties(windows_install PROPERTIES LABELS "display;packaging" TIMEOUT 300)

# A copy of the program without a working platform plugin names what is
# missing, in place of the Linux build's display and plugin messages.
add_test(NAME windows_start_up_messages
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/wine/start_up_messages.sh ${CMAKE_BINARY_DIR}/bin)
set_tests_properties(windows_start_up_messages PROPERTIES TIMEOUT 300)

# --check in a Windows console, through htmlpallux.com.
add_test(NAME windows_check_console
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/wine/check_console.sh ${CMAKE_BINARY_DIR}/bin)
set_tests_properties(windows_check_console PROPERTIES TIMEOUT 300)
