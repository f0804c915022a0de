# The help page's settings of the deliverable: the hosts of the maker's two web sites, the address
# of the shared folder of user manuals, the brand name and the legal notice.
include_guard(GLOBAL)

# ox_check_help_settings(): fails the configuration for a host setting that is not a host name
# alone or a manual folder address that is not https, and sets <setting>_TEXT, the setting as the
# text of a C++ string literal, for each setting.
function(ox_check_help_settings)
    set(label "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?")
    set(host "${label}(\\.${label})*")
    foreach(setting OX_HELP_MAIN_HOST OX_HELP_SECOND_HOST)
        if(NOT "${${setting}}" MATCHES "^${host}$")
            message(FATAL_ERROR "${setting} must be a host name only (letters, digits, '-' and '.'): '${${setting}}'")
        endif()
    endforeach()
    if(NOT "${OX_HELP_MANUAL_FOLDER}" MATCHES "^https://${host}(:[0-9]+)?(/[^ \t\"\\\\<>]*)?$")
        message(FATAL_ERROR "OX_HELP_MANUAL_FOLDER must be an https address: '${OX_HELP_MANUAL_FOLDER}'")
    endif()
    foreach(setting OX_HELP_MAIN_HOST OX_HELP_SECOND_HOST OX_HELP_MANUAL_FOLDER OX_BRAND_NAME OX_LEGAL_NOTICE)
        string(REPLACE "\\" "\\\\" text "${${setting}}")
        string(REPLACE "\"" "\\\"" text "${text}")
        string(REPLACE "\n" "\\n" text "${text}")
        set(${setting}_TEXT "${text}" PARENT_SCOPE)
    endforeach()
endfunction()

# In script mode (cmake -D... -P OxHelpSettings.cmake) it checks the settings given on the command line.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    ox_check_help_settings()
endif()
