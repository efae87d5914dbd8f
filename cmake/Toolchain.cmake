# Compiler settings that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache; the sloppiness is what precompiled headers need.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

add_library(quarn_options INTERFACE)
target_include_directories(quarn_options INTERFACE ${CMAKE_SOURCE_DIR}/src)
target_compile_options(quarn_options INTERFACE -Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual
    -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess -Wno-restrict>
    $<$<CXX_COMPILER_ID:Clang>:-Wno-unused-lambda-capture>)
if(QUARN_CHECKED)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(quarn_options INTERFACE -Werror ${sanitizers})
    target_compile_definitions(quarn_options INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(quarn_options INTERFACE ${sanitizers})
else()
    # The optimiser of g++ 12 raises this for every move of a std::variant.
    target_compile_options(quarn_options INTERFACE $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
endif()

set(QUARN_STANDARD_HEADERS <algorithm> <any> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <set>
    <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>)

# Makes a target whose only product is a precompiled header for others to reuse.
function(quarn_precompiled name)
    set(source ${CMAKE_BINARY_DIR}/generated/empty.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${source})
    target_link_libraries(${name} PRIVATE quarn_options)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

quarn_precompiled(quarn_standard_pch ${QUARN_STANDARD_HEADERS})
