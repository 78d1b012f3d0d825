# Runs one scenario file through the real playtown binary and compares what it prints.
#   NAME.txt       the scenario
#   NAME.expected  its standard output, line by line; a JSON line names only the fields its case is
#                  about (a printed line may have more), every other line is exact (GOLDEN, the
#                  playtown_golden tool, compares them: tests/support/Golden.h)
#   NAME.args      optional extra arguments; @TESTS@ stands for the tests folder
#   NAME.status    optional exit status (default 0)
#   NAME.stderr    optional text that standard error must contain
#   NAME.then      optional second scenario, run after the first with the same data dir (what the
#                  game stored survives, as across a restart); its output follows the first's
# With -DRECORD=ON the run writes NAME.expected again from what it printed, each line cut down to
# the fields its old line named (tools/rerecord-scenarios does it for every scenario).
get_filename_component(dir ${SCENARIO} DIRECTORY)
get_filename_component(name ${SCENARIO} NAME_WE)
get_filename_component(tests ${dir} DIRECTORY)
set(args "")
if(EXISTS ${dir}/${name}.args)
    file(READ ${dir}/${name}.args args)
    string(STRIP "${args}" args)
    string(REPLACE "@TESTS@" "${tests}" args "${args}")
    separate_arguments(args UNIX_COMMAND "${args}")
endif()
set(want_status 0)
if(EXISTS ${dir}/${name}.status)
    file(READ ${dir}/${name}.status want_status)
    string(STRIP "${want_status}" want_status)
endif()
string(RANDOM LENGTH 8 tag)
set(data /tmp/playtown-scenario-${name}-${tag})
execute_process(COMMAND ${PLAYTOWN} --headless --script ${SCENARIO} --data-dir ${data} ${args}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(EXISTS ${dir}/${name}.then AND status EQUAL 0)
    execute_process(COMMAND ${PLAYTOWN} --headless --script ${dir}/${name}.then --data-dir ${data} ${args}
        OUTPUT_VARIABLE then ERROR_VARIABLE err RESULT_VARIABLE status)
    string(APPEND out "${then}")
endif()
file(REMOVE_RECURSE ${data})
if(NOT status STREQUAL want_status)
    message(FATAL_ERROR "exit status ${status}, expected ${want_status}\nstderr:\n${err}\nstdout:\n${out}")
endif()
if(EXISTS ${dir}/${name}.stderr)
    file(READ ${dir}/${name}.stderr want_err)
    string(STRIP "${want_err}" want_err)
    string(FIND "${err}" "${want_err}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "stderr lacks '${want_err}'; it was:\n${err}")
    endif()
endif()
file(WRITE ${data}.printed "${out}")
if(RECORD)
    if(NOT EXISTS ${dir}/${name}.expected)
        file(WRITE ${dir}/${name}.expected "")
    endif()
    execute_process(COMMAND ${GOLDEN} record ${dir}/${name}.expected ${data}.printed RESULT_VARIABLE recorded)
    file(REMOVE ${data}.printed)
    if(NOT recorded EQUAL 0)
        message(FATAL_ERROR "cannot record ${name}.expected")
    endif()
    return()
endif()
execute_process(COMMAND ${GOLDEN} check ${dir}/${name}.expected ${data}.printed
    OUTPUT_VARIABLE differences RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
    message(FATAL_ERROR "output differs from ${name}.expected (kept in ${data}.printed):\n${differences}"
        "(re-record with tools/rerecord-scenarios ${name} once the new output is right)")
endif()
file(REMOVE ${data}.printed)
