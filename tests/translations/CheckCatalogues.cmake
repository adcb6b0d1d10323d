# Fails when the sources hold a text that a catalogue lacks, a catalogue holds a text the sources no longer have,
# or a catalogue holds a message that is not finished.
#   cmake -DLUPDATE=... -DLRELEASE=... -DSOURCE_DIR=... -DCATALOGUES=a.ts;b.ts -P CheckCatalogues.cmake
set(scratch ${CMAKE_CURRENT_BINARY_DIR}/catalogue-check)
file(REMOVE_RECURSE ${scratch})
file(MAKE_DIRECTORY ${scratch})
set(faults "")
foreach(catalogue ${CATALOGUES})
  get_filename_component(name ${catalogue} NAME)
  file(COPY ${catalogue} DESTINATION ${scratch})
  execute_process(
    COMMAND ${LUPDATE} -locations none ${SOURCE_DIR}/app ${SOURCE_DIR}/ui ${SOURCE_DIR}/dialogs -ts ${scratch}/${name}
    OUTPUT_VARIABLE updated ERROR_VARIABLE updated RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT updated MATCHES "\\(0 new and")
    string(APPEND faults "${name}: the sources hold texts it lacks:\n${updated}\n")
  endif()
  if(updated MATCHES "obsolete")
    string(APPEND faults "${name}: it holds texts the sources no longer have:\n${updated}\n")
  endif()
  execute_process(
    COMMAND ${LRELEASE} ${catalogue} -qm ${scratch}/${name}.qm
    OUTPUT_VARIABLE released ERROR_VARIABLE released RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT released MATCHES " 0 unfinished" OR released MATCHES "untranslated")
    string(APPEND faults "${name}: messages not finished:\n${released}\n")
  endif()
  string(REGEX MATCH "Generated [0-9]+ translation" generated "${released}")
  message(STATUS "${name}: ${generated}s, all finished")
endforeach()
if(faults)
  message(FATAL_ERROR "${faults}")
endif()
