# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (the posix thread model, which
# std::thread and std::mutex need). NORVAT_QT_PREFIX, when set, is the cross-built Qt,
# NORVAT_GTEST_PREFIX the cross-built GoogleTest.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
foreach(prefix IN ITEMS NORVAT_QT_PREFIX NORVAT_GTEST_PREFIX)
    if(DEFINED ENV{${prefix}})
        list(APPEND CMAKE_FIND_ROOT_PATH $ENV{${prefix}})
    endif()
endforeach()
# Programs run on the build machine; libraries, headers and packages are Windows'.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The test programs are Windows programs: their tests are listed when ctest runs them (under
# Wine), not after each build.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
