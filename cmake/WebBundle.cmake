# The game as a page: in site/, beside the page of web/, wattmoor.js and wattmoor.wasm for a page that cannot run
# threads, wattmoor-threads.js, .wasm and .worker.js for one that can (it is cross-origin isolated), the one
# wattmoor.data (the assets) that both load, and a bare SDL page that only clears and presents, which the bench
# measures the game against. The bundle with threads is built in threads/, a build of its own, since all of it is
# compiled another way.
set(WATTMOOR_WEB_SITE ${CMAKE_BINARY_DIR}/site CACHE PATH "Where the page and its bundles go")
set(site ${WATTMOOR_WEB_SITE})
file(MAKE_DIRECTORY ${site})

# web/page.js makes the bundle with threads its shared memory, of these sizes (128 MB, growing to 2 GB at most), to
# learn before loading it whether the browser gives that much: change both together, since the bundle refuses a
# memory smaller than it was linked for, or able to grow further, and every page would then play the one without.
set(webLinkOptions -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB -sMAX_WEBGL_VERSION=2 -sENVIRONMENT=web,worker
    --js-library ${CMAKE_SOURCE_DIR}/src/platform/web/library.js -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=wattmoor_page_needs)

# The assets, packed once; the script that loads them goes into each bundle.
set(WATTMOOR_WEB_ASSETS_LOADER ${CMAKE_BINARY_DIR}/assets.js CACHE FILEPATH "The script that loads wattmoor.data")
set(loader ${WATTMOOR_WEB_ASSETS_LOADER})
set(layOut ${CMAKE_SOURCE_DIR}/tools/web/lay_out.py)
if(NOT WATTMOOR_WEB_THREADS)
    # Without the fonts that the page fetches for its own words and hands to the game: tools/web/lay_out.py names them.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${layOut})
    execute_process(COMMAND ${Python3_EXECUTABLE} -B ${layOut} --fonts OUTPUT_VARIABLE pageFonts
        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT pageFonts)
        message(FATAL_ERROR "${layOut} --fonts names no fonts")
    endif()
    string(REPLACE "\n" ";" pageFonts "${pageFonts}")
    list(TRANSFORM pageFonts PREPEND */fonts/)
    list(TRANSFORM pageFonts APPEND .font)
    add_custom_command(OUTPUT ${loader} ${site}/wattmoor.data
        COMMAND ${Python3_EXECUTABLE} -B ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py ${site}/wattmoor.data
            --preload ${CMAKE_BINARY_DIR}/assets@/assets --js-output=${loader} --exclude ${pageFonts}
        DEPENDS ${CMAKE_BINARY_DIR}/stamps/written ${CMAKE_BINARY_DIR}/stamps/art ${CMAKE_BINARY_DIR}/stamps/sound
        COMMENT "Packing the assets" VERBATIM)
    add_custom_target(assets_loader DEPENDS ${loader})
    add_dependencies(wattmoor assets_loader)
endif()

set_target_properties(wattmoor PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site}
    LINK_DEPENDS "${loader};${CMAKE_SOURCE_DIR}/src/platform/web/prelude.js;${CMAKE_SOURCE_DIR}/src/platform/web/library.js")
# The page asks what playtest only looks at, with ?test.
target_sources(wattmoor PRIVATE ${CMAKE_SOURCE_DIR}/tools/web/Query.cpp)
target_link_libraries(wattmoor PRIVATE playtest_looks)
target_link_options(wattmoor PRIVATE ${webLinkOptions} -sFETCH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js
    "-sEXPORTED_RUNTIME_METHODS=['FS','ccall','cwrap','callMain','addRunDependency','removeRunDependency']"
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/src/platform/web/prelude.js" "SHELL:--pre-js ${loader}")

if(WATTMOOR_WEB_THREADS)
    # Workers for the rasterisers' threads, half the cores and two to four, are started with the page, and the game
    # starts a thread on each (src/platform/draw/TextureCache.cpp): starting one never waits for the page's event
    # loop. Only the page's thread touches WebGL, the files and the page. A shared memory that grows makes JavaScript
    # check its view of it at each use: the frame runs in wasm, which that does not slow.
    set_target_properties(wattmoor PROPERTIES OUTPUT_NAME wattmoor-threads)
    target_link_options(wattmoor PRIVATE -Wno-pthreads-mem-growth
        "-sPTHREAD_POOL_SIZE=Math.min(4,Math.max(2,navigator.hardwareConcurrency>>1))")
    return()
endif()

add_executable(bare tools/web/bare.cpp)
target_link_libraries(bare PRIVATE PkgConfig::SDL)
set_target_properties(bare PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site})
target_link_options(bare PRIVATE ${webLinkOptions})

# The bundle with threads, from the libraries that tools/web/libraries.sh threads built, when they are given.
set(WATTMOOR_WEB_THREAD_LIBRARIES "" CACHE PATH "Where tools/web/libraries.sh threads installed the libraries")
set(WATTMOOR_WEB_JOBS 3 CACHE STRING "How many compile at a time in the build of the bundle with threads")
set(bundles wattmoor)
if(WATTMOOR_WEB_THREAD_LIBRARIES)
    include(ExternalProject)
    set(threaded ${site}/wattmoor-threads.js ${site}/wattmoor-threads.wasm ${site}/wattmoor-threads.worker.js)
    ExternalProject_Add(wattmoor_threads
        SOURCE_DIR ${CMAKE_SOURCE_DIR}
        BINARY_DIR ${CMAKE_BINARY_DIR}/threads
        CMAKE_GENERATOR Ninja
        CMAKE_CACHE_ARGS -DCMAKE_TOOLCHAIN_FILE:FILEPATH=${CMAKE_TOOLCHAIN_FILE}
            -DCMAKE_BUILD_TYPE:STRING=${CMAKE_BUILD_TYPE} -DCMAKE_CXX_FLAGS_RELEASE:STRING=${CMAKE_CXX_FLAGS_RELEASE}
            -DWATTMOOR_WERROR:BOOL=${WATTMOOR_WERROR} -DWATTMOOR_WEB_THREADS:BOOL=ON
            -DWATTMOOR_WEB_LIBRARIES:PATH=${WATTMOOR_WEB_THREAD_LIBRARIES} -DWATTMOOR_WEB_SITE:PATH=${site}
            -DWATTMOOR_WEB_ASSETS_LOADER:FILEPATH=${loader}
        BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target wattmoor -j ${WATTMOOR_WEB_JOBS}
        BUILD_ALWAYS ON
        BUILD_BYPRODUCTS ${threaded}
        INSTALL_COMMAND ""
        DEPENDS wattmoor)
    list(APPEND bundles ${threaded})
endif()

# The page itself beside what it loads, with its words, the icons that the desktop build's web_icons draws, and a
# worker stamped with this build's version.
set(WATTMOOR_WEB_ICONS "" CACHE FILEPATH "The desktop build's web_icons")
file(GLOB_RECURSE pageFiles CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/stamps/page
    COMMAND ${Python3_EXECUTABLE} -B ${layOut} ${site} ${WATTMOOR_WEB_ICONS}
        ${CMAKE_BINARY_DIR}/assets
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/stamps/page
    DEPENDS ${pageFiles} ${layOut} ${CMAKE_SOURCE_DIR}/assets/phrases/core/page.txt
        ${CMAKE_SOURCE_DIR}/assets/phrases/core/menu.txt
        ${WATTMOOR_WEB_ICONS} ${bundles}
    COMMENT "Laying out the page")
add_custom_target(page ALL DEPENDS ${CMAKE_BINARY_DIR}/stamps/page)
