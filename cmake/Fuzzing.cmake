# The libFuzzer build: the flags of the fuzz targets, and the coverage feedback of the libraries they reach.
set(ORBALO_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all)

# A library the fuzz targets reach: its own code guides the fuzzer and has its memory accesses checked; its
# users link the runtimes that needs. Nothing outside the fuzz build.
function(orbalo_fuzz_instrument target)
  if(ORBALO_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link ${ORBALO_FUZZ_SANITIZERS})
    target_link_options(${target} INTERFACE -fsanitize=address,undefined)
  endif()
endfunction()

# orbalo_add_fuzz_test(NAME name SOURCES ... LIBRARIES ... CORPUS folder [OPTIONS libFuzzer options ...])
# A fuzz target run by CTest for a short, bounded time (label "fuzz"). New inputs go to a corpus in the build
# tree; the committed seeds in CORPUS are only read.
function(orbalo_add_fuzz_test)
  cmake_parse_arguments(PARSE_ARGV 0 fuzz "" "NAME;CORPUS" "SOURCES;LIBRARIES;OPTIONS")
  add_executable(${fuzz_NAME} ${fuzz_SOURCES})
  target_compile_options(${fuzz_NAME} PRIVATE -fsanitize=fuzzer ${ORBALO_FUZZ_SANITIZERS})
  target_link_options(${fuzz_NAME} PRIVATE -fsanitize=fuzzer ${ORBALO_FUZZ_SANITIZERS})
  target_link_libraries(${fuzz_NAME} PRIVATE ${fuzz_LIBRARIES} orbalo::warnings)
  set(found ${CMAKE_CURRENT_BINARY_DIR}/corpus/${fuzz_NAME})
  file(MAKE_DIRECTORY ${found})
  add_test(NAME fuzz.${fuzz_NAME}
           COMMAND ${fuzz_NAME} -max_total_time=20 -rss_limit_mb=2048 -timeout=10 ${fuzz_OPTIONS}
                   -artifact_prefix=${CMAKE_CURRENT_BINARY_DIR}/${fuzz_NAME}- ${found} ${fuzz_CORPUS})
  set_tests_properties(fuzz.${fuzz_NAME} PROPERTIES LABELS fuzz TIMEOUT 120)
endfunction()
