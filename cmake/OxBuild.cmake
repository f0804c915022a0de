# Build conventions shared by every target of the project.
include_guard(GLOBAL)

if(WIN32)
    set(OX_PLATFORM win32)
else()
    set(OX_PLATFORM linux)
endif()

# GCC's "undefined" leaves out the conversion of a NaN or out-of-range double to an integer; clang's
# includes it. Named here, both compilers check it. Every finding ends the program.
if(OX_SANITIZE)
    set(ox_sanitizers ${OX_SANITIZE})
    if(OX_SANITIZE MATCHES "undefined")
        string(APPEND ox_sanitizers ",float-cast-overflow")
    endif()
    add_compile_options(-fsanitize=${ox_sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ox_sanitizers})
    if(OX_SANITIZE MATCHES "address")
        # The checks' static data hold most of the 870,000 addresses of a test executable: as a
        # position-independent executable each start relocates them all (a quarter of a small test's
        # processor time, and a test starts helpers by the dozen). At a fixed address the linker does it.
        string(APPEND CMAKE_EXE_LINKER_FLAGS " -no-pie")
    endif()
endif()

if(OX_FUZZ)
    # Libraries carry the coverage instrumentation; the fuzz executables add the fuzzer main. A
    # sanitizer report aborts the run, so libFuzzer counts it as a crash and the run fails.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

if(OX_WITH_QT)
    find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets Xml Network)
    if(OX_TESTS AND (NOT CMAKE_CROSSCOMPILING OR OX_WINDOWS_QT_TESTS))
        find_package(Qt5 5.15 REQUIRED COMPONENTS Test)
    endif()
endif()

# Warnings and platform settings of one of our own targets.
function(ox_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    if(WIN32)
        target_compile_definitions(${target} PRIVATE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX
                                   _WIN32_WINNT=0x0601)
    endif()
endfunction()

# Qt conventions of a Qt target: moc, uic and rcc run automatically.
function(ox_qt_target target)
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_BYTEARRAY QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
endfunction()

# ox_platform_sources(<target> <base>...): adds <base>_win32.cpp on Windows and
# <base>_linux.cpp elsewhere. Windows API calls live only in the _win32 files.
function(ox_platform_sources target)
    foreach(base IN LISTS ARGN)
        target_sources(${target} PRIVATE ${base}_${OX_PLATFORM}.cpp)
    endforeach()
endfunction()
