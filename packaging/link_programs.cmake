# Run at install time: links <link dir>/<program> to the program in the install prefix,
# so the programs start from a shell and from the desktop entry by their bare names.
foreach(program IN LISTS NORVAT_LINKED_PROGRAMS)
    set(link "$ENV{DESTDIR}${NORVAT_LINK_DIR}/${program}")
    get_filename_component(link_folder "${link}" DIRECTORY)
    file(MAKE_DIRECTORY "${link_folder}")
    message(STATUS "Linking: ${link} -> ${CMAKE_INSTALL_PREFIX}/${program}")
    file(CREATE_LINK "${CMAKE_INSTALL_PREFIX}/${program}" "${link}" SYMBOLIC)
endforeach()
