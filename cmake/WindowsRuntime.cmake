# What the Windows program needs beside it, in the build tree (bin/, where
# the tests run it) and in the installation: Qt's libraries and plugins in
# the layout Qt looks for next to the executable (platforms\, sqldrivers\,
# ...), and MinGW's runtime libraries. Qt finds its plugins beside the
# program only; a separate plugins\ folder is not looked in.
get_target_property(pallux_qtcore_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(pallux_qt_bin ${pallux_qtcore_dll} DIRECTORY)
get_filename_component(pallux_qt_prefix ${pallux_qt_bin} DIRECTORY)
set(pallux_qt_plugins ${pallux_qt_prefix}/plugins)

# The libraries the program and its help load; Qt6Test for the tests only.
set(PALLUX_QT_DLLS Qt6Core Qt6Gui Qt6Widgets Qt6Help Qt6Sql Qt6Network Qt6PrintSupport)
list(TRANSFORM PALLUX_QT_DLLS PREPEND ${pallux_qt_bin}/)
list(TRANSFORM PALLUX_QT_DLLS APPEND .dll)
# The Windows platform for the program; offscreen for the tests.
set(PALLUX_QT_PLUGINS
    platforms/qwindows.dll
    platforms/qoffscreen.dll
    sqldrivers/qsqlite.dll
    styles/qwindowsvistastyle.dll
    imageformats/qico.dll
    imageformats/qgif.dll)

# MinGW's C++, GCC and thread runtimes, wherever this compiler keeps them.
set(PALLUX_MINGW_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
        message(FATAL_ERROR "MinGW's ${dll} not found (${CMAKE_CXX_COMPILER} -print-file-name)")
    endif()
    list(APPEND PALLUX_MINGW_DLLS ${found})
endforeach()

set(runtime_out ${CMAKE_BINARY_DIR}/bin)
set(copied)
foreach(dll IN LISTS PALLUX_QT_DLLS PALLUX_MINGW_DLLS ITEMS ${pallux_qt_bin}/Qt6Test.dll)
    get_filename_component(name ${dll} NAME)
    add_custom_command(OUTPUT ${runtime_out}/${name}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${dll} ${runtime_out}/${name}
        DEPENDS ${dll} VERBATIM)
    list(APPEND copied ${runtime_out}/${name})
endforeach()
foreach(plugin IN LISTS PALLUX_QT_PLUGINS)
    add_custom_command(OUTPUT ${runtime_out}/${plugin}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${pallux_qt_plugins}/${plugin}
                ${runtime_out}/${plugin}
        DEPENDS ${pallux_qt_plugins}/${plugin} VERBATIM)
    list(APPEND copied ${runtime_out}/${plugin})
endforeach()
# The offscreen platform (the tests') reads fonts from <Qt prefix>\lib\fonts,
# and with Qt's libraries beside the program its folder is that prefix. The
# same fonts as the tests have on Linux.
set(PALLUX_TEST_FONTS
    /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
foreach(font IN LISTS PALLUX_TEST_FONTS)
    get_filename_component(name ${font} NAME)
    add_custom_command(OUTPUT ${runtime_out}/lib/fonts/${name}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${font} ${runtime_out}/lib/fonts/${name}
        DEPENDS ${font} VERBATIM)
    list(APPEND copied ${runtime_out}/lib/fonts/${name})
endforeach()
# Qt's own texts in the program's languages: Debian's translations of this
# same Qt version (qt6-translations-l10n) serve any platform. Qt looks for
# them in translations\ beside its libraries.
set(PALLUX_QT_TRANSLATIONS)
foreach(language de fr es)
    foreach(file qtbase qt_help)
        list(APPEND PALLUX_QT_TRANSLATIONS /usr/share/qt6/translations/${file}_${language}.qm)
    endforeach()
endforeach()
foreach(qm IN LISTS PALLUX_QT_TRANSLATIONS)
    get_filename_component(name ${qm} NAME)
    add_custom_command(OUTPUT ${runtime_out}/translations/${name}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${qm} ${runtime_out}/translations/${name}
        DEPENDS ${qm} VERBATIM)
    list(APPEND copied ${runtime_out}/translations/${name})
endforeach()
install(FILES ${PALLUX_QT_TRANSLATIONS} DESTINATION ${CMAKE_INSTALL_BINDIR}/translations)

add_custom_target(pallux_windows_runtime ALL DEPENDS ${copied})
set(PALLUX_RUNTIME_TARGET pallux_windows_runtime)

install(FILES ${PALLUX_QT_DLLS} ${PALLUX_MINGW_DLLS} DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(plugin IN LISTS PALLUX_QT_PLUGINS)
    get_filename_component(folder ${plugin} DIRECTORY)
    if(NOT plugin STREQUAL "platforms/qoffscreen.dll")
        install(FILES ${pallux_qt_plugins}/${plugin} DESTINATION ${CMAKE_INSTALL_BINDIR}/${folder})
    endif()
endforeach()

# The installer and the portable zip (dist/windows/), and the installed
# tree they are made of; the tests use them too.
set(PALLUX_PACKAGE_NAME htmlpallux-${PROJECT_VERSION}-windows-x64)
set(PALLUX_STAGE ${CMAKE_BINARY_DIR}/package/${PALLUX_PACKAGE_NAME})
set(PALLUX_INSTALLER ${CMAKE_BINARY_DIR}/package/${PALLUX_PACKAGE_NAME}-setup.exe)
set(PALLUX_ZIP ${CMAKE_BINARY_DIR}/package/${PALLUX_PACKAGE_NAME}.zip)
