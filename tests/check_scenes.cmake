# Runs `playtown --check-scenes` on the fixture folder SCENES, whose scenes put pressable things
# under the adverts, and checks that it fails with one line for each of them and none for the rest.
execute_process(COMMAND ${PLAYTOWN} --check-scenes --scenes ${SCENES}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 1)
    message(FATAL_ERROR "exit status ${status}, expected 1\nstderr:\n${err}")
endif()
foreach(want
        "${SCENES}/start.json: Canvas/map: lies under the banner"
        "${SCENES}/start.json: Canvas/list/kid: lies under the banner"
        "${SCENES}/map.json: Canvas/corner: lies under the large banner")
    string(FIND "${err}" "${want}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "stderr lacks '${want}'; it was:\n${err}")
    endif()
endforeach()
# The button beside the large banner, the one below the strip and the bindingless blocker pass.
foreach(clear "Canvas/clear" "Canvas/beside" "Canvas/blocker")
    string(FIND "${err}" "${clear}:" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "'${clear}' was reported:\n${err}")
    endif()
endforeach()
