# One interface target carries the project's warning set; every target of ours links it. Warnings become
# errors only when the build asks (CMAKE_COMPILE_WARNING_AS_ERROR, as our scripts do), so that a packager's
# compiler of another version never fails the build.
add_library(orbalo_warnings INTERFACE)
add_library(orbalo::warnings ALIAS orbalo_warnings)
target_compile_options(orbalo_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast
  -Wnon-virtual-dtor -Woverloaded-virtual)
