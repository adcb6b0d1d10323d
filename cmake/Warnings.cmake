# One interface target carries the project's warning set; every target of ours links it.
add_library(orbalo_warnings INTERFACE)
add_library(orbalo::warnings ALIAS orbalo_warnings)
target_compile_options(orbalo_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast
  -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
