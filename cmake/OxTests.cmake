# Test helpers. GoogleTest is built from Debian's sources so that the Qt-free tests
# also cross-build for Windows and run there under Wine.
include_guard(GLOBAL)

set(OX_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
set(OX_THREADED_TESTS "" CACHE INTERNAL "")

if(NOT TARGET gtest)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
    add_subdirectory(${OX_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()

add_custom_target(ox_threaded_tests)

# Qt wants a private runtime folder; a warning about a missing one would be fatal in the tests.
set(OX_TEST_RUNTIME_DIR ${CMAKE_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${OX_TEST_RUNTIME_DIR})
file(CHMOD ${OX_TEST_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(_ox_test_env name)
    set(env "")
    if(CMAKE_CROSSCOMPILING AND WIN32)
        list(APPEND env "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix" "WINEDEBUG=-all")
    endif()
    if(OX_SANITIZE MATCHES "address")
        list(APPEND env "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1"
                        "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
    endif()
    if(OX_SANITIZE MATCHES "undefined")
        list(APPEND env "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
    endif()
    if(OX_SANITIZE MATCHES "thread")
        list(APPEND env "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=${PROJECT_SOURCE_DIR}/tests/tsan.supp")
    endif()
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT ${env})
endfunction()

# ox_add_gtest(<name> SOURCES ... [LIBS ...] [THREADED] [TIMEOUT s])
# A GoogleTest executable run as one ctest test. THREADED tests also run under ThreadSanitizer.
function(ox_add_gtest name)
    cmake_parse_arguments(T "THREADED" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    ox_target_defaults(${name})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest_main)
    add_test(NAME ${name} COMMAND ${name})
    _ox_test_env(${name})
    if(T_TIMEOUT)
        set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT})
    else()
        set_tests_properties(${name} PROPERTIES TIMEOUT 300)
    endif()
    if(T_THREADED)
        set_property(TEST ${name} APPEND PROPERTY LABELS threaded)
        add_dependencies(ox_threaded_tests ${name})
    endif()
endfunction()

# The folders of the cross-built Qt's DLLs and plugins and of the MinGW runtime, for the Qt tests
# under Wine: Wine finds the DLLs on WINEPATH (Windows paths, ";" between them), Qt its plugins on
# QT_PLUGIN_PATH.
if(CMAKE_CROSSCOMPILING AND WIN32 AND OX_WINDOWS_QT_TESTS)
    get_target_property(ox_qt_core_dll Qt5::Core IMPORTED_LOCATION_RELEASE)
    get_filename_component(ox_qt_bin ${ox_qt_core_dll} DIRECTORY)
    get_filename_component(ox_qt_plugins ${ox_qt_bin}/../plugins ABSOLUTE)
    set(ox_wine_dirs ${ox_qt_bin})
    foreach(dll IN ITEMS libstdc++-6.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                        OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT IS_ABSOLUTE "${dll_path}")
            message(FATAL_ERROR "The MinGW runtime has no ${dll} for the Qt tests under Wine")
        endif()
        get_filename_component(dll_dir ${dll_path} DIRECTORY)
        get_filename_component(dll_dir ${dll_dir} REALPATH)
        list(APPEND ox_wine_dirs ${dll_dir})
    endforeach()
    set(ox_wine_path "")
    foreach(dir IN LISTS ox_wine_dirs)
        string(REPLACE "/" "\\" dir "Z:${dir}")
        string(APPEND ox_wine_path "${dir}\\;")
    endforeach()
    set(OX_WINE_PATH "${ox_wine_path}" CACHE INTERNAL "")
    string(REPLACE "/" "\\" ox_qt_plugins "Z:${ox_qt_plugins}")
    set(OX_WINE_QT_PLUGINS "${ox_qt_plugins}" CACHE INTERNAL "")
endif()

# ox_wine_qt_environment(<list variable>): the QT_ settings of the list ("QT_NAME=value"), made to
# reach a Windows program under Wine. Wine keeps the QT_ variables of the Linux environment from its
# programs (they belong to the Linux Qt) and hands a program each WINEQT_ variable as the QT_ one.
function(ox_wine_qt_environment list)
    set(result "")
    foreach(setting IN LISTS ${list})
        if(setting MATCHES "^QT_")
            string(PREPEND setting "WINE")
        endif()
        list(APPEND result "${setting}")
    endforeach()
    set(${list} "${result}" PARENT_SCOPE)
endfunction()

# ox_add_qtest(<name> SOURCES ... [LIBS ...] [THREADED] [X11] [TIMEOUT s] [PLATFORM p] [SHARDS n] [COST c])
# A Qt Test executable, headless (offscreen) with Qt warnings fatal. X11 tests run on an X server of
# their own (xvfb-run) with the xcb platform instead, for what only a real window system shows (the
# look of translucent windows, the selection clipboard). In a Windows cross build only with
# OX_WINDOWS_QT_TESTS (the tests of tests/windows, label "windows"), run under Wine on the platform
# plugin PLATFORM ("windows" where a test posts window messages: offscreen windows receive none).
# SHARDS n registers n ctest tests <name>_1ofn ... <name>_nofn, each running every n-th test function
# (OX_QTEST_SHARD, tests/common/qtestmain.cpp), so that a parallel ctest spreads a long program over
# several cores. COST is the processor seconds of the whole program (of each shard, its share): ctest
# starts the costly tests first.
function(ox_add_qtest name)
    cmake_parse_arguments(T "THREADED;X11" "TIMEOUT;PLATFORM;SHARDS;COST" "SOURCES;LIBS" ${ARGN})
    if(NOT OX_WITH_QT OR (CMAKE_CROSSCOMPILING AND NOT OX_WINDOWS_QT_TESTS))
        return()
    endif()
    if(NOT T_PLATFORM OR NOT CMAKE_CROSSCOMPILING)
        set(T_PLATFORM offscreen)
    endif()
    add_executable(${name} ${T_SOURCES})
    ox_target_defaults(${name})
    ox_qt_target(${name})
    target_link_libraries(${name} PRIVATE ${T_LIBS} Qt5::Test)
    if(NOT T_SHARDS OR T_SHARDS LESS 2)
        set(T_SHARDS 1)
    endif()
    set(command ${name})
    if(T_X11 AND NOT CMAKE_CROSSCOMPILING)
        find_program(OX_XVFB_RUN xvfb-run)
        if(NOT OX_XVFB_RUN)
            message(FATAL_ERROR "${name} runs under xvfb-run, which is not installed (package xvfb)")
        endif()
        set(command ${OX_XVFB_RUN} -a -s "-screen 0 1920x1080x24" $<TARGET_FILE:${name}>)
        set(T_PLATFORM xcb)
    endif()
    foreach(shard RANGE 1 ${T_SHARDS})
        if(T_SHARDS EQUAL 1)
            set(test ${name})
        else()
            set(test ${name}_${shard}of${T_SHARDS})
        endif()
        add_test(NAME ${test} COMMAND ${command})
        _ox_test_env(${test})
        if(T_SHARDS GREATER 1)
            set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "OX_QTEST_SHARD=${shard}/${T_SHARDS}")
        endif()
        if(T_X11 AND OX_SANITIZE MATCHES "address")
            # The X keyboard library reads counted strings with strndup, which strict string checks take
            # for overflows; the later setting wins.
            set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1")
        endif()
        set(qt_env "QT_QPA_PLATFORM=${T_PLATFORM}" "QT_FATAL_WARNINGS=1")
        if(CMAKE_CROSSCOMPILING)
            # Qt Test writes its report to stdout only when told to or when the process has a console
            # (otherwise to the debugger's output), and a Windows program that Wine starts from a shell
            # has none.
            list(APPEND qt_env "QT_PLUGIN_PATH=${OX_WINE_QT_PLUGINS}" "QT_FORCE_STDERR_LOGGING=1")
            ox_wine_qt_environment(qt_env)
            set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "WINEPATH=${OX_WINE_PATH}")
            set_property(TEST ${test} APPEND PROPERTY LABELS windows)
        endif()
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT ${qt_env} "XDG_RUNTIME_DIR=${OX_TEST_RUNTIME_DIR}")
        if(T_TIMEOUT)
            set_tests_properties(${test} PROPERTIES TIMEOUT ${T_TIMEOUT})
        else()
            set_tests_properties(${test} PROPERTIES TIMEOUT 300)
        endif()
        if(T_COST)
            math(EXPR cost "(${T_COST} + ${T_SHARDS} - 1) / ${T_SHARDS}")
            set_tests_properties(${test} PROPERTIES COST ${cost})
        endif()
        if(T_THREADED)
            set_property(TEST ${test} APPEND PROPERTY LABELS threaded)
        endif()
    endforeach()
    if(T_THREADED)
        add_dependencies(ox_threaded_tests ${name})
    endif()
endfunction()
