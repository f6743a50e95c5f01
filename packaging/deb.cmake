# The Debian package, made with CPack from the install rules: the program
# under /usr, its desktop entry, icons and metainfo, the copyright file and
# a changelog; library dependencies from dpkg-shlibdeps, and the fonts and
# Qt plugins it loads at run time named by hand.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/tallyvane)
# (The README and its pages come with every install: app/CMakeLists.txt.)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${doc_dir})
set(changelog_gz ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog_gz}
  COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/changelog > ${changelog_gz}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
add_custom_target(tallyvane_changelog ALL DEPENDS ${changelog_gz})
install(FILES ${changelog_gz} DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallyvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT
  "The Tallyvane developers <developers@tallyvane.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "RPN calculator for 32-bit integers")
set(CPACK_PACKAGE_DESCRIPTION
  "A small desktop calculator that stays on top of your work: Reverse Polish
Notation over a four-level stack, decimal or hexadecimal display, 32-bit
wrap-around arithmetic, an on-screen keypad and the keyboard. It remembers
its window position and number mode, and runs one copy at a time.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tallyvane.example/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, fonts-ipafont-gothic | fonts-vlgothic, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Stripped as Debian strips a program: no symbols nobody needs, and no
# compiler's .comment or .note sections.
install(CODE "
  execute_process(COMMAND ${CMAKE_STRIP} --remove-section=.comment
    --remove-section=.note --strip-unneeded
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/tallyvane\"
    COMMAND_ERROR_IS_FATAL ANY)
")
# Installed into a staging folder under DESTDIR, with the prefix the
# package has, which the desktop entry names.
set(CPACK_SET_DESTDIR ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
include(CPack)
