# Run by `cmake --install`: writes the menu entry for the prefix the program
# is installed into, which is known only now (`--prefix` may differ from the
# one configured). A desktop's menu starts programs with the session's PATH,
# and Debian's ~/.profile adds ~/.local/bin to it only at the next login, so an
# entry outside /usr names the program by its full path. file(INSTALL) puts
# the entry in install_manifest.txt, so the uninstall removes it.
#
# Inputs: PALLUX_DESKTOP_SOURCE, PALLUX_DESKTOP_WORK (a folder in the build
# tree), PALLUX_BINDIR and PALLUX_DATADIR (relative to the prefix).

if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(exec "htmlpallux")
else()
    # The Exec key's quoting: inside double quotes, a backslash before " ` $
    # and \, then the key file's own escape that doubles every backslash; a
    # literal % is written %%.
    set(path "${CMAKE_INSTALL_PREFIX}/${PALLUX_BINDIR}/htmlpallux")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" path "${path}")
    string(REPLACE "\\" "\\\\" path "${path}")
    string(REPLACE "%" "%%" path "${path}")
    set(exec "\"${path}\"")
endif()

file(READ "${PALLUX_DESKTOP_SOURCE}" entry)
string(REGEX REPLACE "\nExec=[^\n]*" "\nExec=${exec}" entry "${entry}")
get_filename_component(name "${PALLUX_DESKTOP_SOURCE}" NAME)
file(MAKE_DIRECTORY "${PALLUX_DESKTOP_WORK}")
file(WRITE "${PALLUX_DESKTOP_WORK}/${name}" "${entry}")
file(INSTALL "${PALLUX_DESKTOP_WORK}/${name}"
     DESTINATION "${CMAKE_INSTALL_PREFIX}/${PALLUX_DATADIR}/applications")
