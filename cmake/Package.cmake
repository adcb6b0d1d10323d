# The Debian package of the installed files (cmake/Install.cmake): cpack -G DEB in the build folder, or the
# target "package", writes orbalo_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbalo)
set(CPACK_PACKAGE_VENDOR Vantrel)
set(CPACK_PACKAGE_CONTACT "Vantrel <orbalo@vantrel.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ball-moving puzzle game: make runs of five of one colour")
# Debian wants the long description in lines of under 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Orbalo is a puzzle game for one player. The board is a square of 9 x 9 to"
  "16 x 16 cells holding balls of 5 to 9 colours. Each turn you pick a ball and"
  "move it to an empty cell: along a path of free cells in normal mode, anywhere"
  "in easy mode. Five or more balls of one colour in a row are removed and"
  "scored; a move that completes nothing brings three new balls."
  ""
  "Every combination of mode, colours and board size keeps its own table of the"
  "ten best scores, and the best scores can be sent to the maker by mail."
  ""
  "The game and its help speak English, German, Spanish, French, Italian, Dutch,"
  "Polish, Brazilian Portuguese and Russian.")
set(CPACK_PACKAGE_HOMEPAGE_URL https://www.vantrel.example/)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The build type may keep debugging information; the package ships the programs without it.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own catalogues, for the buttons of its message boxes in the player's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)

include(CPack)
