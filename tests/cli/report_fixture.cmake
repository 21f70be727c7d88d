# Runs norvat-report on the saved calculation in DATA, once to standard output and once to
# a file, and compares both with the report that was checked by hand.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

execute_process(COMMAND ${REPORT} ${DATA}/ramadhan.nvt
    OUTPUT_FILE ${WORK}/stdout.txt ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
    message(FATAL_ERROR "norvat-report failed (${status}): ${errors}")
endif()
execute_process(COMMAND ${REPORT} ${DATA}/ramadhan.nvt ${WORK}/report.txt
    ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
    message(FATAL_ERROR "norvat-report to a file failed (${status}): ${errors}")
endif()

foreach(produced stdout.txt report.txt)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
        ${DATA}/ramadhan-id_ID.txt ${WORK}/${produced} RESULT_VARIABLE different)
    if(different)
        message(FATAL_ERROR "${produced} differs from ${DATA}/ramadhan-id_ID.txt")
    endif()
endforeach()
