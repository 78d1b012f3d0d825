# Runs `playtown --check-scenes` on the fixture folder SCENES, whose room has targets too small for
# a child's finger beside large ones (a board with no picture of its own but its small deck's among
# them) and a button over a prop, and checks that it fails with one line for each.
execute_process(COMMAND ${PLAYTOWN} --check-scenes --scenes ${SCENES}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 1)
    message(FATAL_ERROR "exit status ${status}, expected 1\nstderr:\n${err}")
endif()
foreach(want
        "${SCENES}/room.json: Canvas/small button: smaller than 90 px (69 x 107)"
        "${SCENES}/room.json: Canvas/Shelf/cookie: smaller than 90 px (37 x 37)"
        "${SCENES}/room.json: Canvas/Shelf/tray: smaller than 90 px (43 x 43)"
        "${SCENES}/room.json: Canvas/Shelf/board: smaller than 90 px (69 x 21)"
        "${SCENES}/room.json: Canvas/Shelf/pear: covered by Canvas/corner")
    string(FIND "${err}" "${want}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "stderr lacks '${want}'; it was:\n${err}")
    endif()
endforeach()
# A button grown by its scale, a bindingless blocker, a small picture with an invisible reach around
# it, a thing dragged on its own inside a small one, and two tiles of one row sharing an edge pass.
foreach(clear "Canvas/big button" "Canvas/blocker" "Canvas/Shelf/donut" "Canvas/Shelf/tray/cup" "Canvas/Row/tile")
    string(FIND "${err}" "${clear}:" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "'${clear}' was reported:\n${err}")
    endif()
endforeach()
