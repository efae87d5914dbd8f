# The target `assets` fills the folder of that name beside the programs.
add_custom_target(assets ALL)

# Mirrors a source folder of XML files into assets/.
function(quarn_copy_assets source name)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${source}/*.xml)
    set(list ${CMAKE_BINARY_DIR}/generated/${name}-assets.txt)
    set(stamp ${CMAKE_BINARY_DIR}/generated/${name}-assets.ok)
    file(CONFIGURE OUTPUT ${list} CONTENT "${files}")
    if(files)
        add_custom_command(OUTPUT ${stamp} DEPENDS ${files} ${list} COMMENT "Copying ${source}"
            COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/assets/${name}
            COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/${source} ${CMAKE_BINARY_DIR}/assets/${name}
            COMMAND ${CMAKE_COMMAND} -E touch ${stamp})
        add_custom_target(assets_${name} DEPENDS ${stamp})
        add_dependencies(assets assets_${name})
    endif()
endfunction()

quarn_copy_assets(art/kit kit)
quarn_copy_assets(art/symbols symbols)
quarn_copy_assets(src/game/lang/chs lang)
