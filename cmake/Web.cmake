# The libraries of the browser build, which tools/web/libraries.sh builds from the system's source packages into
# WATTMOOR_WEB_LIBRARIES, under the names the desktop build finds them by.
set(WATTMOOR_WEB_LIBRARIES "" CACHE PATH "Where tools/web/libraries.sh installed the browser's libraries")
if(NOT EXISTS ${WATTMOOR_WEB_LIBRARIES}/lib/libSDL2.a)
    message(FATAL_ERROR "Build the browser's libraries first: scripts/web build does.")
endif()
set(web ${WATTMOOR_WEB_LIBRARIES})

# The bundle for a cross-origin isolated page runs threads, and a memory shared between them needs everything linked
# into it compiled for that: the libraries too, which tools/web/libraries.sh threads builds so.
option(WATTMOOR_WEB_THREADS "Build the bundle that runs threads" OFF)
if(WATTMOOR_WEB_THREADS)
    add_compile_options(-pthread)
    add_link_options(-pthread)
endif()

# Searched before emscripten's own SDL headers, which its compiler puts among the system's.
set(CMAKE_NO_SYSTEM_FROM_IMPORTED ON)
add_library(PkgConfig::SDL INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL INTERFACE ${web}/include/SDL2)
target_link_libraries(PkgConfig::SDL INTERFACE
    ${web}/lib/libSDL2_image.a ${web}/lib/libSDL2_ttf.a ${web}/lib/libSDL2_mixer.a ${web}/lib/libfreetype.a
    ${web}/lib/libSDL2.a)

# Header-only from the system's own headers, copied beside the libraries so that no other system header is seen.
add_library(fmt::fmt INTERFACE IMPORTED)
target_include_directories(fmt::fmt INTERFACE ${web}/include/headers)
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY=1)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${web}/include/headers)

# Web requests go through the browser's fetch.
add_library(CURL::libcurl INTERFACE IMPORTED)
add_library(Threads::Threads INTERFACE IMPORTED)

# -mtail-call: symmetric transfer between routines is a tail call. This library keeps the coroutine traits where
# its compiler calls them deprecated.
# -fno-optimize-sibling-calls: no other call is made a tail call. This compiler frees the caller's stack frame before
# such a call even where an argument is a struct passed by value, whose copy lies in that frame: the callee's own
# frame then overwrites it (Painter::FillBlurred handed Rounded a dark shade that arrived as bright blue).
add_compile_options(-mtail-call -fno-optimize-sibling-calls -fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-mtail-call -fexceptions)

# Some installations of node do not look where the system keeps its own modules, which emcc needs when it links.
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")

find_package(Python3 REQUIRED COMPONENTS Interpreter)
