# quarn_layer(NAME FOLDERS dir... [SHALLOW] [USES layer...] [LIBRARIES target...])
#
# One layer of the program: a library made of the sources in FOLDERS (below src/; with SHALLOW not those of their
# subfolders). It may include only its own headers and those of the layers that it USES, directly or not, and only a layer
# with LIBRARIES may include a third-party header. Anything else fails the build.
function(quarn_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "SHALLOW" "" "FOLDERS;USES;LIBRARIES")

    set(files)
    set(allowed)
    foreach(folder IN LISTS arg_FOLDERS)
        set(patterns ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/src/${folder}/*.h)
        if(arg_SHALLOW)
            file(GLOB found CONFIGURE_DEPENDS ${patterns})
            list(APPEND allowed "${folder}/[^/]+")
        else()
            file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
            list(APPEND allowed "${folder}/.+")
        endif()
        list(APPEND files ${found})
    endforeach()
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
    foreach(layer IN LISTS arg_USES)
        get_target_property(inherited quarn_${layer} QUARN_HEADERS)
        list(APPEND allowed ${inherited})
    endforeach()
    list(REMOVE_DUPLICATES allowed)

    set(rules ${CMAKE_BINARY_DIR}/generated/${name}-includes.cmake)
    set(stamp ${CMAKE_BINARY_DIR}/generated/${name}-includes.ok)
    list(JOIN allowed "|" pattern)
    file(CONFIGURE OUTPUT ${rules} CONTENT
        "set(layer ${name})\nset(files ${files})\nset(allowed \"${pattern}\")\nset(libraries ${arg_LIBRARIES})\n")
    add_custom_command(OUTPUT ${stamp} DEPENDS ${files} ${rules} COMMENT "Checking the includes of ${name}"
        COMMAND ${CMAKE_COMMAND} -DRULES=${rules} -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp})

    add_library(quarn_${name} STATIC ${files} ${stamp} ${CMAKE_BINARY_DIR}/generated/empty.cpp)
    set_target_properties(quarn_${name} PROPERTIES QUARN_HEADERS "${allowed}")
    list(TRANSFORM arg_USES PREPEND quarn_)
    target_link_libraries(quarn_${name} PUBLIC quarn_options ${arg_USES} PRIVATE ${arg_LIBRARIES})
    if(arg_LIBRARIES)
        target_precompile_headers(quarn_${name} PRIVATE ${QUARN_STANDARD_HEADERS})
    else()
        target_precompile_headers(quarn_${name} REUSE_FROM quarn_standard_pch)
    endif()
endfunction()
