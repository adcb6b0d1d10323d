# Where an installed Orbalo puts its files: the programs, the game's data, its desktop entry, icons, metainfo
# and manual pages, laid out as GNU and freedesktop.org expect (or as Debian lays out a game, with
# CMAKE_INSTALL_BINDIR=games and ORBALO_DATA_SUBDIR=games/orbalo).
# ORBALO_APP_ID and ORBALO_INSTALL_DATADIR are set at the top, where the program learns its data folder.

set(orbalo_desktop_dir ${PROJECT_SOURCE_DIR}/resources/desktop)
set(orbalo_man_dir ${PROJECT_SOURCE_DIR}/resources/man)

install(TARGETS orbalo-verify RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/maker.ini DESTINATION ${ORBALO_INSTALL_DATADIR})
# The one copyright file, in the machine-readable form the Debian package ships too.
install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/orbalo)

# Manual pages are installed compressed, as Debian keeps them; -n leaves out the name and time, so that every
# build writes the same bytes.
set(orbalo_man_pages orbalo-verify.1)
if(ORBALO_GUI)
  list(APPEND orbalo_man_pages orbalo.6)
endif()
set(orbalo_compressed_man_pages)
foreach(page ${orbalo_man_pages})
  set(compressed ${PROJECT_BINARY_DIR}/man/${page}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND gzip -9 -n -c ${orbalo_man_dir}/${page} > ${compressed}
    DEPENDS ${orbalo_man_dir}/${page}
    COMMENT "Compressing the manual page ${page}"
    VERBATIM)
  string(REGEX REPLACE ".*\\." "" section ${page})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
  list(APPEND orbalo_compressed_man_pages ${compressed})
endforeach()
add_custom_target(orbalo_man_pages ALL DEPENDS ${orbalo_compressed_man_pages})

if(ORBALO_GUI)
  install(TARGETS orbalo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(TARGETS orbalo_audio_module LIBRARY DESTINATION ${ORBALO_INSTALL_MODULEDIR})
  install(FILES ${ORBALO_CUE_SOUNDS} DESTINATION ${ORBALO_INSTALL_DATADIR})
  install(FILES ${orbalo_desktop_dir}/${ORBALO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${orbalo_desktop_dir}/${ORBALO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(DIRECTORY ${orbalo_desktop_dir}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()
