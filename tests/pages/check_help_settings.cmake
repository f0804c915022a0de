cmake_minimum_required(VERSION 3.25)
# The help page's settings: configuring accepts host names and https addresses and refuses anything
# else. Run as cmake -DOX_SOURCE=<repository> -P check_help_settings.cmake.
set(good -DOX_HELP_MAIN_HOST=www.example.com -DOX_HELP_SECOND_HOST=www.example.net
    -DOX_HELP_MANUAL_FOLDER=https://cloud.example.org/s/manuals -DOX_BRAND_NAME=Brand -DOX_LEGAL_NOTICE=Notice)
# Each case: the setting, its value, 0 when accepted.
set(cases
    "OX_HELP_MAIN_HOST|support-1.example.com|0"
    "OX_HELP_MANUAL_FOLDER|https://cloud.example.org:8443/s/a?b=1#c|0"
    "OX_LEGAL_NOTICE|A \"quoted\" \\ notice|0"
    "OX_HELP_MAIN_HOST|www.example.com/download|1"
    "OX_HELP_MAIN_HOST|https://www.example.com|1"
    "OX_HELP_SECOND_HOST|user@www.example.net|1"
    "OX_HELP_SECOND_HOST||1"
    "OX_HELP_MANUAL_FOLDER|http://cloud.example.org/s/manuals|1"
    "OX_HELP_MANUAL_FOLDER|javascript:alert(1)|1"
    "OX_HELP_MANUAL_FOLDER|https://cloud.example.org/a b|1")
set(failures 0)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 setting)
    list(GET fields 1 value)
    list(GET fields 2 expected)
    execute_process(COMMAND ${CMAKE_COMMAND} ${good} "-D${setting}=${value}" -P ${OX_SOURCE}/cmake/OxHelpSettings.cmake
                    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
    if(result EQUAL 0)
        set(accepted 0)
    else()
        set(accepted 1)
    endif()
    if(NOT accepted EQUAL expected)
        message(SEND_ERROR "${setting}='${value}': expected ${expected}, got result ${result}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "${failures} case(s) failed")
endif()
