# Fails on an include that the rules of a layer (see Layers.cmake) do not allow.
include(${RULES})

foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^#include ")
    foreach(line IN LISTS lines)
        if(line MATCHES "\"(.+)\"" AND NOT CMAKE_MATCH_1 MATCHES "^(${allowed})$")
            message(SEND_ERROR "${file}: the layer '${layer}' may not ${line}")
        elseif(line MATCHES "<.+\\.(h|hpp)>" AND NOT libraries)
            message(SEND_ERROR "${file}: the layer '${layer}' uses no third-party header: ${line}")
        endif()
    endforeach()
endforeach()
