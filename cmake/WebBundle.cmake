# The game as a page: wattmoor.js, wattmoor.wasm and wattmoor.data (the assets) in site/, beside the page of web/,
# and a bare SDL page that only clears and presents, which the bench measures the game against.
set(site ${CMAKE_BINARY_DIR}/site)
file(MAKE_DIRECTORY ${site})

set(webLinkOptions -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB -sMAX_WEBGL_VERSION=2 -sENVIRONMENT=web,worker
    --js-library ${CMAKE_SOURCE_DIR}/src/platform/web/library.js -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=wattmoor_page_needs)

set_target_properties(wattmoor PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site}
    LINK_DEPENDS "${CMAKE_BINARY_DIR}/stamps/written;${CMAKE_BINARY_DIR}/stamps/art;${CMAKE_BINARY_DIR}/stamps/sound;${CMAKE_SOURCE_DIR}/src/platform/web/prelude.js;${CMAKE_SOURCE_DIR}/src/platform/web/library.js")
# The page asks what playtest only looks at, with ?test.
target_sources(wattmoor PRIVATE ${CMAKE_SOURCE_DIR}/tools/web/Query.cpp)
target_link_libraries(wattmoor PRIVATE playtest_looks)
target_link_options(wattmoor PRIVATE ${webLinkOptions} -sFETCH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js
    "-sEXPORTED_RUNTIME_METHODS=['FS','ccall','cwrap','callMain','addRunDependency','removeRunDependency']"
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/src/platform/web/prelude.js"
    "SHELL:--preload-file ${CMAKE_BINARY_DIR}/assets@/assets"
    # The page fetches these for its own words and hands them to the game (tools/web/lay_out.py, web/page.js).
    "SHELL:--exclude-file */fonts/Inter-ExtraBold.font" "SHELL:--exclude-file */fonts/Inter-Black.font")

add_executable(bare tools/web/bare.cpp)
target_link_libraries(bare PRIVATE PkgConfig::SDL)
set_target_properties(bare PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site})
target_link_options(bare PRIVATE ${webLinkOptions})

# The page itself beside what it loads, with its words, the icons that the desktop build's web_icons draws, and a
# worker stamped with this bundle's version.
set(WATTMOOR_WEB_ICONS "" CACHE FILEPATH "The desktop build's web_icons")
file(GLOB_RECURSE pageFiles CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/stamps/page
    COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_SOURCE_DIR}/tools/web/lay_out.py ${site} ${WATTMOOR_WEB_ICONS}
        ${CMAKE_BINARY_DIR}/assets
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/stamps/page
    DEPENDS ${pageFiles} ${CMAKE_SOURCE_DIR}/tools/web/lay_out.py ${CMAKE_SOURCE_DIR}/assets/phrases/core/page.txt
        ${CMAKE_SOURCE_DIR}/assets/phrases/core/menu.txt
        ${WATTMOOR_WEB_ICONS} wattmoor
    COMMENT "Laying out the page")
add_custom_target(page ALL DEPENDS ${CMAKE_BINARY_DIR}/stamps/page)
