# Checks that Norvat's catalogues hold every text of the code as it is now. lupdate reads
# each area's sources into a scratch copy of each catalogue "norvat_<area>_<language>.ts"
# (the catalogues in the tree stay as they are); the copies must then pass
# check_catalogues.cmake: a text new in the code comes in unfinished, a text gone from it
# is marked vanished. A language is offered once any area has a catalogue for it; from then
# on every area needs one. The areas and their files are listed in README.md.
# Run with cmake -P and LUPDATE (the lupdate program), SOURCE_DIR (the tree) and WORK (a
# scratch folder). With -DUPDATE=ON it updates the catalogues in the tree instead, every
# area of every offered language (making the missing ones), drops what the code no longer
# has and lists what is left to translate.
cmake_minimum_required(VERSION 3.22)

foreach(variable LUPDATE SOURCE_DIR WORK)
    if(NOT ${variable} AND NOT (UPDATE AND variable STREQUAL "WORK"))
        message(FATAL_ERROR "check_sources.cmake needs -D${variable}=...")
    endif()
endforeach()

set(areas main windows core)
set(languages en ms)
set(language_name_en English)
set(language_name_ms Malay)

# The sources of each area: every .cpp and .h, since a header may hold texts too.
function(glob_sources result)
    set(files)
    foreach(pattern ${ARGN})
        file(GLOB found ${SOURCE_DIR}/${pattern}.cpp ${SOURCE_DIR}/${pattern}.h)
        list(APPEND files ${found})
    endforeach()
    list(SORT files)
    set(${result} ${files} PARENT_SCOPE)
endfunction()

function(area_sources area result)
    glob_sources(main forms/uutama* forms/command_guard forms/print_text_lines forms/menu_keys
        app/*)
    if(area STREQUAL "main")
        set(files ${main})
    elseif(area STREQUAL "windows")
        glob_sources(files forms/* controls/*)
        list(REMOVE_ITEM files ${main})
    elseif(area STREQUAL "core")
        glob_sources(files calc/*/* cli/*)
    endif()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

file(GLOB catalogues RELATIVE ${SOURCE_DIR}/translations ${SOURCE_DIR}/translations/norvat_*.ts)
if(NOT catalogues)
    message(STATUS "No catalogue of Norvat's own texts yet: Indonesian is the only language")
    return()
endif()

set(faults "")
foreach(catalogue ${catalogues})
    if(NOT catalogue MATCHES "^norvat_([a-z]+)_([a-z]+)\\.ts$"
            OR NOT CMAKE_MATCH_1 IN_LIST areas OR NOT CMAKE_MATCH_2 IN_LIST languages)
        string(APPEND faults "${catalogue}: not norvat_<${areas}>_<${languages}>.ts\n")
    endif()
endforeach()
foreach(language ${languages})
    set(offered_by "")
    foreach(area ${areas})
        if(norvat_${area}_${language}.ts IN_LIST catalogues)
            set(offered_by norvat_${area}_${language}.ts)
        endif()
    endforeach()
    if(NOT offered_by)
        continue()
    endif()
    set(offered_${language} ON)
    foreach(area ${areas})
        if(NOT norvat_${area}_${language}.ts IN_LIST catalogues)
            string(APPEND faults "norvat_${area}_${language}.ts is missing: "
                "${language_name_${language}} is offered through ${offered_by}\n")
        endif()
    endforeach()
endforeach()

if(UPDATE)
    set(WORK ${SOURCE_DIR}/translations)
    set(keep -no-obsolete)
    set(faults "")
else()
    file(REMOVE_RECURSE ${WORK})
    file(MAKE_DIRECTORY ${WORK})
    set(keep "")
endif()
foreach(area ${areas})
    area_sources(${area} sources)
    foreach(language ${languages})
        set(name norvat_${area}_${language}.ts)
        if(UPDATE)
            if(NOT offered_${language})
                continue()
            endif()
        elseif(NOT name IN_LIST catalogues)
            continue()
        else()
            file(COPY ${SOURCE_DIR}/translations/${name} DESTINATION ${WORK})
        endif()
        execute_process(
            COMMAND ${LUPDATE} -I ${SOURCE_DIR} -locations none -silent ${keep}
                -source-language id -target-language ${language} ${sources}
                -ts ${WORK}/${name}
            RESULT_VARIABLE status
            OUTPUT_VARIABLE output
            ERROR_VARIABLE output)
        if(NOT status EQUAL 0)
            string(APPEND faults "lupdate failed on ${name}:\n${output}\n")
        endif()
        # A text lupdate cannot place in the context the program looks it up in is never
        # found: a tr() it cannot follow, or one of a class it does not know the namespace of.
        string(REGEX MATCHALL
            "[^\n]*(Cannot invoke tr\\(\\) like this|lacks Q_OBJECT macro|unknown namespace/class)[^\n]*"
            misplaced "${output}")
        list(REMOVE_DUPLICATES misplaced)
        foreach(line ${misplaced})
            string(APPEND faults "${name}: ${line}\n")
        endforeach()
    endforeach()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/check_catalogues.cmake)
catalogue_faults(${WORK} faults)
if(UPDATE)
    message(STATUS "Updated; left to do:\n${faults}")
    return()
endif()
if(faults)
    message(FATAL_ERROR "The catalogues do not match the code "
        "(rerun lupdate as translations/README.md says, then translate):\n${faults}")
endif()
message(STATUS "Every text of the code is translated in: ${catalogues}")
