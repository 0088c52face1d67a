# The game as a page: wattmoor.js, wattmoor.wasm and wattmoor.data (the assets) in site/, beside the page of web/,
# and a bare SDL page that only clears and presents, which the bench measures the game against.
set(site ${CMAKE_BINARY_DIR}/site)
file(MAKE_DIRECTORY ${site})

set(webLinkOptions -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB -sMAX_WEBGL_VERSION=2 -sENVIRONMENT=web,worker
    --js-library ${CMAKE_SOURCE_DIR}/src/platform/web/library.js -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=wattmoor_page_needs)

set_target_properties(wattmoor PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site}
    LINK_DEPENDS "${CMAKE_BINARY_DIR}/stamps/written;${CMAKE_BINARY_DIR}/stamps/art;${CMAKE_BINARY_DIR}/stamps/sound;${CMAKE_SOURCE_DIR}/src/platform/web/prelude.js;${CMAKE_SOURCE_DIR}/src/platform/web/library.js")
target_link_options(wattmoor PRIVATE ${webLinkOptions} -sFETCH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js
    "-sEXPORTED_RUNTIME_METHODS=['FS','ccall','cwrap','callMain']"
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/src/platform/web/prelude.js"
    "SHELL:--preload-file ${CMAKE_BINARY_DIR}/assets@/assets")

add_executable(bare tools/web/bare.cpp)
target_link_libraries(bare PRIVATE PkgConfig::SDL)
set_target_properties(bare PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site})
target_link_options(bare PRIVATE ${webLinkOptions})

# The page itself, copied beside what it loads.
file(GLOB_RECURSE pageFiles CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/stamps/page
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/web ${site}
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/stamps/page
    DEPENDS ${pageFiles}
    COMMENT "Copying the page")
add_custom_target(page ALL DEPENDS ${CMAKE_BINARY_DIR}/stamps/page)
