# The built-in tablet models: tools/models.json written out as the C++ header builtinmodels.h, which
# the simulated tablets, the resource catalogue and the layout tests include (target oxbuiltinmodels).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(OX_BUILTIN_MODELS_DIR ${CMAKE_BINARY_DIR}/generated)
add_custom_command(OUTPUT ${OX_BUILTIN_MODELS_DIR}/builtinmodels.h
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/gen_layouts.py
            --header ${OX_BUILTIN_MODELS_DIR}/builtinmodels.h
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/gen_layouts.py ${PROJECT_SOURCE_DIR}/tools/raster.py
            ${PROJECT_SOURCE_DIR}/tools/models.json
    COMMENT "Writing builtinmodels.h from tools/models.json"
    VERBATIM)
add_custom_target(oxbuiltinmodelsheader DEPENDS ${OX_BUILTIN_MODELS_DIR}/builtinmodels.h)
add_library(oxbuiltinmodels INTERFACE)
target_include_directories(oxbuiltinmodels INTERFACE ${OX_BUILTIN_MODELS_DIR})
add_dependencies(oxbuiltinmodels oxbuiltinmodelsheader)
