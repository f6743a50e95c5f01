# Windows builds: every program lands in <build>/bin beside the DLLs it
# loads (Qt, its plugins and the mingw runtime), so the tests and the program
# run there under wine, and the release zip is that folder's program part.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

get_filename_component(TALLYVANE_QT_PREFIX "${Qt6_DIR}/../../.." ABSOLUTE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
  OUTPUT_VARIABLE libstdcxx_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libgcc_s_seh-1.dll
  OUTPUT_VARIABLE libgcc_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
find_file(TALLYVANE_WINPTHREAD_DLL libwinpthread-1.dll
  PATHS /usr/x86_64-w64-mingw32/lib NO_CMAKE_FIND_ROOT_PATH REQUIRED)

set(TALLYVANE_RUNTIME_DLLS
  ${TALLYVANE_QT_PREFIX}/bin/Qt6Core.dll
  ${TALLYVANE_QT_PREFIX}/bin/Qt6Gui.dll
  ${TALLYVANE_QT_PREFIX}/bin/Qt6Widgets.dll
  ${libstdcxx_dll} ${libgcc_dll} ${TALLYVANE_WINPTHREAD_DLL})
file(COPY ${TALLYVANE_RUNTIME_DLLS} ${TALLYVANE_QT_PREFIX}/bin/Qt6Test.dll
  DESTINATION ${CMAKE_BINARY_DIR}/bin)
file(COPY ${TALLYVANE_QT_PREFIX}/plugins/platforms/qwindows.dll
  ${TALLYVANE_QT_PREFIX}/plugins/platforms/qoffscreen.dll
  DESTINATION ${CMAKE_BINARY_DIR}/bin/platforms)
file(COPY ${TALLYVANE_QT_PREFIX}/plugins/styles/qwindowsvistastyle.dll
  DESTINATION ${CMAKE_BINARY_DIR}/bin/styles)

# Qt's Japanese catalogue, from the Linux Qt of the same version (the files
# are the same on every system).
find_file(TALLYVANE_QTBASE_JA qtbase_ja.qm
  PATHS /usr/share/qt6/translations NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(COPY ${TALLYVANE_QTBASE_JA} DESTINATION ${CMAKE_BINARY_DIR}/bin/translations)

# The release: the program and what it loads, nothing for the tests.
install(FILES ${TALLYVANE_RUNTIME_DLLS} DESTINATION .)
install(FILES ${TALLYVANE_QT_PREFIX}/plugins/platforms/qwindows.dll
  DESTINATION platforms)
install(FILES ${TALLYVANE_QT_PREFIX}/plugins/styles/qwindowsvistastyle.dll
  DESTINATION styles)
install(FILES ${TALLYVANE_QTBASE_JA} DESTINATION translations)

# What a user of the zip reads: what it is and how to start it, its licence,
# and the licences of the libraries beside it with where their source comes
# from (the Debian source packages this build used, by version).
function(tallyvane_source_version package out)
  execute_process(COMMAND dpkg-query -W -f=\${source:Version} ${package}
    OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE failed)
  if(failed OR NOT version)
    message(FATAL_ERROR "the version of ${package} is not known")
  endif()
  set(${out} ${version} PARENT_SCOPE)
endfunction()
tallyvane_source_version(qt6-base-dev QT_BASE_VERSION)
tallyvane_source_version(qt6-translations-l10n QT_TRANSLATIONS_VERSION)
tallyvane_source_version(gcc-mingw-w64-x86-64-posix-runtime GCC_MINGW_VERSION)
tallyvane_source_version(mingw-w64-x86-64-dev MINGW_VERSION)
set(VERSION ${PROJECT_VERSION})
configure_file(${PROJECT_SOURCE_DIR}/windows/README.txt
  ${CMAKE_BINARY_DIR}/zip/README.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/windows/THIRD-PARTY.txt.in
  ${CMAKE_BINARY_DIR}/zip/THIRD-PARTY.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE
  ${CMAKE_BINARY_DIR}/zip/LICENSE.txt NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_BINARY_DIR}/zip/README.txt
  ${CMAKE_BINARY_DIR}/zip/THIRD-PARTY.txt ${CMAKE_BINARY_DIR}/zip/LICENSE.txt
  DESTINATION .)
foreach(pair "/usr/share/common-licenses/LGPL-3|LGPL-3.txt"
    "/usr/share/common-licenses/GPL-3|GPL-3.txt"
    "/usr/share/doc/qt6-base-dev/copyright|qt6-base-copyright.txt"
    "/usr/share/doc/gcc-mingw-w64-base/copyright|gcc-copyright.txt"
    "/usr/share/doc/mingw-w64-x86-64-dev/copyright|mingw-w64-copyright.txt")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 from)
  list(GET pair 1 name)
  configure_file(${from} ${CMAKE_BINARY_DIR}/zip/licenses/${name} COPYONLY)
  install(FILES ${CMAKE_BINARY_DIR}/zip/licenses/${name}
    DESTINATION licenses)
endforeach()
