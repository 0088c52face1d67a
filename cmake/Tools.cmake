# playtest, the benchmark and the tests.
wattmoor_sources(sources tools/playtest)
list(REMOVE_ITEM sources ${looks})
add_library(playtest_driver STATIC ${sources})
target_link_libraries(playtest_driver PUBLIC playtest_looks)
add_dependencies(playtest_driver assets)
# Compiled into each program that links the driver, since a static library's unreferenced objects are dropped.
target_sources(playtest_driver INTERFACE ${CMAKE_SOURCE_DIR}/tools/sanitizers/DriverLeaks.cpp)
# Stages and routes are read where they are written, so that editing one needs no build.
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/tools/playtest/recipes ${CMAKE_BINARY_DIR}/recipes SYMBOLIC)

add_executable(playtest tools/playtest/main.cpp)
target_link_libraries(playtest PRIVATE playtest_driver)

wattmoor_sources(sources tools/bench)
add_executable(bench ${sources} tools/bench/main.cpp)
target_link_libraries(bench PRIVATE playtest_driver benchmark::benchmark PkgConfig::SDL)

enable_testing()
include(GoogleTest)
foreach(area platform ${areas})
    wattmoor_sources(sources tests/${area})
    if(sources)
        add_executable(${area}_tests ${sources})
        target_include_directories(${area}_tests PRIVATE tests)
        target_link_libraries(${area}_tests PRIVATE playtest_driver GTest::gmock GTest::gtest_main)
        # The window's tests hand it SDL's own events.
        if(area STREQUAL platform OR area STREQUAL app)
            target_link_libraries(${area}_tests PRIVATE PkgConfig::SDL)
        endif()
        gtest_discover_tests(${area}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
    endif()
endforeach()

file(GLOB scripts CONFIGURE_DEPENDS tests/play/*.play)
foreach(script IN LISTS scripts)
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME play.${name} COMMAND playtest ${script})
endforeach()

# The game's own window, on a virtual X display.
find_program(xvfb_run xvfb-run)
if(xvfb_run)
    add_test(NAME desktop-window COMMAND ${xvfb_run} -a -s "-screen 0 1920x1080x24" $<TARGET_FILE:app_tests>
        --gtest_filter=DesktopWindow.*)
endif()

# Each road is killed at every quarter second of its paying; tests/roads/sweep-long runs the long ones.
file(GLOB roads CONFIGURE_DEPENDS tests/roads/quick/*.road)
foreach(road IN LISTS roads)
    get_filename_component(name ${road} NAME_WE)
    add_test(NAME sweep.${name} COMMAND playtest --sweep ${road})
endforeach()

add_test(NAME phrases COMMAND ${python} tools/check_phrases.py WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
add_test(NAME field-names COMMAND ${python} tools/check_fields.py WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
# A short slice in every run; pass more rounds by hand to kill it a few hundred times.
add_test(NAME kill-during-saves COMMAND ${python} ${CMAKE_SOURCE_DIR}/tests/kill/kill_during_saves.py $<TARGET_FILE:playtest> 8)
add_test(NAME file-size-limit COMMAND ${python} ${CMAKE_SOURCE_DIR}/tests/kill/file_size_limit.py $<TARGET_FILE:playtest>)
add_test(NAME second-copy COMMAND ${python} ${CMAKE_SOURCE_DIR}/tests/kill/second_copy.py $<TARGET_FILE:playtest>)

# The icons of the game's web page.
add_executable(web_icons tools/web/Icons.cpp)
target_link_libraries(web_icons PRIVATE platform)
add_dependencies(web_icons assets)

# The web page around the game, in a phone-shaped chromium, with a stand-in for the bundle.
find_program(node node REQUIRED)
add_test(NAME web-page COMMAND ${node} ${CMAKE_SOURCE_DIR}/tools/web/test/page.mjs $<TARGET_FILE:web_icons>
    ${CMAKE_BINARY_DIR}/assets)
set_tests_properties(web-page PROPERTIES TIMEOUT 300)
