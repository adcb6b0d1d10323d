# Runs orbalo-verify once and checks its exit status and what it printed.
#   VERIFY            the program
#   ARGS              its arguments, separated by "|"
#   STDIN             optional file fed to standard input
#   MAKE_FILE         optional file written first: one line of MAKE_SIZE letters x
#   EXPECTED_RC       the exit status
#   EXPECTED_OUTPUT   optional file that standard output must equal
#   EXPECTED_PATTERN  optional regular expression that standard output or error must match
string(REPLACE "|" ";" arguments "${ARGS}")
if(DEFINED MAKE_FILE)
  string(REPEAT "x" ${MAKE_SIZE} content)
  file(WRITE "${MAKE_FILE}" "${content}")
endif()
set(stdin_option)
if(DEFINED STDIN)
  set(stdin_option INPUT_FILE "${STDIN}")
endif()
execute_process(COMMAND "${VERIFY}" ${arguments} ${stdin_option}
                RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE error)
message(STATUS "exit status ${rc}\n--- standard output:\n${output}--- standard error:\n${error}")
if(NOT rc STREQUAL "${EXPECTED_RC}")
  message(FATAL_ERROR "expected exit status ${EXPECTED_RC}, got ${rc}")
endif()
if(DEFINED EXPECTED_OUTPUT)
  file(READ "${EXPECTED_OUTPUT}" expected)
  if(NOT output STREQUAL expected)
    message(FATAL_ERROR "standard output differs from ${EXPECTED_OUTPUT}:\n${expected}")
  endif()
endif()
if(DEFINED EXPECTED_PATTERN AND NOT "${output}${error}" MATCHES "${EXPECTED_PATTERN}")
  message(FATAL_ERROR "nothing printed matches: ${EXPECTED_PATTERN}")
endif()
