# Runs `playtown --check-places` on the fixture folder SCENES: in "room" a prop sits on a shelf slot
# under a sign that is a button, and a table drawn in front of the floor at the left hides what
# comes to rest behind it; in "void" the ground ends before the right of the view and no wall
# holds the left edge. It must fail with one line for each, and pass the prop dropped on the free
# slot beside the sign, and the room's props let go elsewhere (walls hold both its edges).
execute_process(COMMAND ${PLAYTOWN} --check-places --scenes ${SCENES}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 1)
    message(FATAL_ERROR "exit status ${status}, expected 1\nstderr:\n${err}")
endif()
foreach(want
        "room: Canvas/Slots/handcol1: cup cannot be picked up again (pressed at 480,360: Canvas/sign took it)"
        "void: cup let go at 1080,450 does not come to rest on screen (it is at 1080,"
        "void: cup let go at 1080,690 does not come to rest on screen (it is at 1080,"
        "void: cup let go at 0,450 does not come to rest on screen (it is at 0,"
        "room: let go at 200,450: cup cannot be picked up again (pressed at 200,588: Canvas/table took it)"
        "room: let go at 200,690: plate cannot be picked up again (pressed at 200,588: Canvas/table took it)")
    string(FIND "${err}" "${want}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "stderr lacks '${want}'; it was:\n${err}")
    endif()
endforeach()
foreach(clear "handcol2" "room: cup let go" "room: plate let go" "room: let go at 640" "room: let go at 1280"
        "void: cup let go at 200" "void: cup let go at 640")
    string(FIND "${err}" "${clear}" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "'${clear}' was reported:\n${err}")
    endif()
endforeach()
