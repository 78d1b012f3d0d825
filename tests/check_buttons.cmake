# Runs `playtown --check-buttons` on the fixture folder SCENES, whose room has a button that calls
# something silent beside two that click (one of them in a hidden panel, its button off) and a
# blocker that calls nothing. It must fail with one line for the silent one and none for the rest.
execute_process(COMMAND ${PLAYTOWN} --check-buttons --scenes ${SCENES}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 1)
    message(FATAL_ERROR "exit status ${status}, expected 1\nstderr:\n${err}")
endif()
if(NOT err STREQUAL "room: Canvas/quiet: makes no sound when pressed\n")
    message(FATAL_ERROR "stderr should be the silent button's line alone; it was:\n${err}")
endif()
