# Runs one scenario: the script beside its expected transcript (NAME.tebo, NAME.expected).
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
set(expected_file ${dir}/${name}.expected)
# A first line "#args ..." gives tebo-script's options (--dpi, --view).
file(STRINGS ${SCRIPT} first LIMIT_COUNT 1)
set(ARGS "")
if(first MATCHES "^#args (.*)$")
  separate_arguments(ARGS UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()
# Scenarios write their files into a scratch folder copied from the fixtures.
set(work ${CMAKE_CURRENT_BINARY_DIR}/scenario-work/${name})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
file(GLOB fixtures ${dir}/fixtures/*)
if(fixtures)
  file(COPY ${fixtures} DESTINATION ${work})
endif()
file(COPY ${SCRIPT} DESTINATION ${work})
# What the program keeps between runs stays in the scratch folder.
set(ENV{XDG_STATE_HOME} ${work}/state)
execute_process(COMMAND ${RUNNER} ${ARGS} ${work}/${name}.tebo
                WORKING_DIRECTORY ${work}
                OUTPUT_VARIABLE actual RESULT_VARIABLE status)
file(READ ${expected_file} expected)
# The expected transcript ends with the exit status.
string(APPEND actual "exit ${status}\n")
if(NOT actual STREQUAL expected)
  file(WRITE ${work}/${name}.actual "${actual}")
  message(FATAL_ERROR "transcript differs from ${expected_file}:\n--- actual (${work}/${name}.actual)\n${actual}")
endif()
