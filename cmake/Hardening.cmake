# Hardened programs: stack protection, fortified C library calls, control-flow and stack-clash protection, full
# RELRO with immediate binding, and position-independent executables, in every build type (the fortified calls
# in those that optimise). What the caller's flags already set (a distribution's, as dpkg-buildflags gives them)
# is left as it is.
option(ORBALO_HARDEN "Build hardened programs" ON)

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()

if(ORBALO_HARDEN)
  include(CheckCXXCompilerFlag)
  add_compile_options(-fstack-protector-strong)
  foreach(flag -fcf-protection -fstack-clash-protection)
    string(MAKE_C_IDENTIFIER "ORBALO_HAS${flag}" has_flag)
    check_cxx_compiler_flag(${flag} ${has_flag})
    if(${has_flag})
      add_compile_options(${flag})
    endif()
  endforeach()
  add_link_options(LINKER:-z,relro,-z,now)
  # The C library fortifies its calls only in optimised code, and warns otherwise; some compilers define the
  # macro already, hence the -U. The sanitizer and fuzz builds leave it out, so that AddressSanitizer sees
  # every access of the calls it would replace.
  if(NOT ORBALO_SANITIZE AND NOT ORBALO_FUZZ AND NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
    add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  endif()
endif()
