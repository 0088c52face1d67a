# Everything the game loads is gathered in assets/ beside the executables:
# the written files, the generated art and sound, and the system's fonts.
set(out ${CMAKE_BINARY_DIR}/assets)
set(stamps ${CMAKE_BINARY_DIR}/stamps)
file(MAKE_DIRECTORY ${out}/fonts ${out}/sound ${stamps})
set(python ${Python3_EXECUTABLE} -B)

file(GLOB_RECURSE written CONFIGURE_DEPENDS assets/*)
add_custom_command(OUTPUT ${stamps}/written
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${out}/phrases ${out}/catalogues
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${out}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamps}/written
    DEPENDS ${written}
    COMMENT "Copying phrases and catalogues")

file(GLOB_RECURSE generators CONFIGURE_DEPENDS tools/art/*.py)
add_custom_command(OUTPUT ${stamps}/art
    COMMAND ${python} ${CMAKE_SOURCE_DIR}/tools/art/render.py ${out}/art
    COMMAND ${CMAKE_COMMAND} -E touch ${stamps}/art
    DEPENDS ${generators}
    COMMENT "Drawing the art")
set(products ${stamps}/written ${stamps}/art)

file(GLOB sources CONFIGURE_DEPENDS tools/sound/*.cpp)
if(sources)
    add_executable(soundgen ${sources})
    target_compile_options(soundgen PRIVATE -O2)
    if(EMSCRIPTEN)
        # Run by node, on the real file system, and compiled at once: this node fetches no file.
        target_link_options(soundgen PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sWASM_ASYNC_COMPILATION=0)
        find_program(soundgenRunner node REQUIRED)
    endif()
    add_custom_command(OUTPUT ${stamps}/sound
        COMMAND ${soundgenRunner} $<TARGET_FILE:soundgen> ${out}/sound
        COMMAND ${CMAKE_COMMAND} -E touch ${stamps}/sound
        DEPENDS soundgen
        COMMENT "Synthesising sound and music")
    list(APPEND products ${stamps}/sound)
endif()

add_custom_target(assets DEPENDS ${products})

file(GLOB_RECURSE installed /usr/share/fonts/*.?tf /usr/local/share/fonts/*.?tf)
foreach(font Inter-SemiBold Inter-ExtraBold Inter-Black Comfortaa-Bold Jura-Bold Play-Bold Manrope-ExtraBold
             RobotoSlab-Bold Vollkorn-Black YanoneKaffeesatz-Bold JetBrainsMono-ExtraBold OpenSans-CondBold)
    set(found ${installed})
    list(FILTER found INCLUDE REGEX "/${font}\\.[ot]tf$")
    if(NOT found)
        message(FATAL_ERROR "The font ${font} is not installed; scripts/setup names the packages.")
    endif()
    list(GET found 0 file)
    configure_file(${file} ${out}/fonts/${font}.font COPYONLY)
endforeach()
