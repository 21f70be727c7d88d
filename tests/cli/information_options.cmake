# Runs norvat and norvat-report with --help and --version as a user does, without any
# display: each prints and exits 0; to a full disk each says so and exits 1.
set(no_display ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
    --unset=QT_QPA_PLATFORM LANGUAGE= LC_ALL=C.UTF-8)

function(expect program option status output_start)
    execute_process(COMMAND ${no_display} ${program} ${option}
        OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
    string(FIND "${output}" "${output_start}" at)
    if(NOT result EQUAL ${status} OR NOT at EQUAL 0 OR NOT errors STREQUAL "")
        message(FATAL_ERROR "${program} ${option}: status ${result}, printed '${output}' "
            "and '${errors}'")
    endif()
endfunction()

function(expect_full_disk program option)
    execute_process(COMMAND ${no_display} ${program} ${option}
        OUTPUT_FILE /dev/full ERROR_VARIABLE errors RESULT_VARIABLE result)
    if(NOT result EQUAL 1 OR NOT errors MATCHES "Unable to write to standard output")
        message(FATAL_ERROR "${program} ${option} > /dev/full: status ${result}, '${errors}'")
    endif()
endfunction()

foreach(program ${NORVAT} ${REPORT})
    get_filename_component(name ${program} NAME)
    expect(${program} --version 0 "${name} ${VERSION}\n")
    expect(${program} --help 0 "pemakaian: ${name}")
    expect(${program} -h 0 "pemakaian: ${name}")
    foreach(option --help --version)
        expect_full_disk(${program} ${option})
    endforeach()
endforeach()
