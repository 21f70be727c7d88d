# Debian's hardening flags, as dpkg-buildflags gives them with every hardening feature on:
# fortified functions, the stack protector, format checks, and a read-only relocation table
# bound at start (-z relro -z now). Every object goes into the packaged programs, so every
# target gets them. The build type keeps its own optimisation and debug information.
# They are Debian's and GNU ld's: a Windows build (MinGW's linker knows no -z) goes without.
find_program(NORVAT_DPKG_BUILDFLAGS dpkg-buildflags)
include(CMakeDependentOption)
cmake_dependent_option(NORVAT_HARDENING "Build with Debian's hardening flags" ON
    "NORVAT_DPKG_BUILDFLAGS;NOT WIN32" OFF)
if(NOT NORVAT_HARDENING)
    return()
endif()

function(norvat_build_flags kind result)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
        ${NORVAT_DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    # Optimisation, debug information and path maps belong to the build type and the tree.
    list(FILTER flags EXCLUDE REGEX "^-(O.*|g.*|ffile-prefix-map=.*|fdebug-prefix-map=.*)$")
    set(${result} ${flags} PARENT_SCOPE)
endfunction()

norvat_build_flags(CPPFLAGS norvat_cppflags)
norvat_build_flags(CXXFLAGS norvat_cxxflags)
norvat_build_flags(LDFLAGS norvat_ldflags)
# Fortifying needs an optimising build: a debug build would only warn about it.
add_compile_options(${norvat_cxxflags} "$<$<NOT:$<CONFIG:Debug>>:${norvat_cppflags}>")
add_link_options(${norvat_ldflags})
