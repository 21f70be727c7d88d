# Runs norvat-report on the saved calculation in DATA under two locales whose money formats
# differ, both given the same formats through NORVAT_TEST_REGIONAL_SETTINGS: the reports
# must be the same bytes, in those formats. The Windows build is compared with Linux so.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# Grouping "3" rather than "3;0": a ";" would split the command here.
set(formats "RM|0|1|2|.|,|3|0")
foreach(locale de_DE.UTF-8 en_US.UTF-8)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=${locale} LANGUAGE=id
            NORVAT_TEST_REGIONAL_SETTINGS=${formats} ${REPORT} ${DATA}/ramadhan.nvt
        OUTPUT_FILE ${WORK}/${locale}.txt ERROR_VARIABLE errors RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
        message(FATAL_ERROR "norvat-report under ${locale} failed (${status}): ${errors}")
    endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
    ${WORK}/de_DE.UTF-8.txt ${WORK}/en_US.UTF-8.txt RESULT_VARIABLE different)
if(different)
    message(FATAL_ERROR "the reports under de_DE and en_US differ despite the fixed formats")
endif()
file(READ ${WORK}/de_DE.UTF-8.txt report)
if(NOT report MATCHES "RM[0-9]+,[0-9][0-9][0-9]")
    message(FATAL_ERROR "the report does not use the fixed formats:\n${report}")
endif()
