# The kinds of target that the project is made of.

set(empty_source ${CMAKE_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${empty_source} CONTENT "")

set(common_headers
    <algorithm> <array> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional> <ranges> <set>
    <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <nlohmann/json_fwd.hpp>)

# One precompiled header for each kind of code, shared by all targets of that kind.
function(add_precompiled kind)
    add_library(precompiled_${kind} OBJECT ${empty_source})
    target_link_libraries(precompiled_${kind} PRIVATE fmt::fmt)
    target_precompile_headers(precompiled_${kind} PRIVATE ${common_headers} ${ARGN})
endfunction()
add_precompiled(core <nlohmann/json.hpp>)
target_compile_options(precompiled_core PRIVATE ${QUORVANE_CORE_OPTIONS})
add_precompiled(screens)
add_precompiled(tests <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(precompiled_tests PRIVATE GTest::gmock)

# Objects are linked whole, not through an archive, because handlers and server functions register themselves.
function(add_objects target)
    add_library(${target} OBJECT ${empty_source} ${ARGN})
    target_link_libraries(${target} INTERFACE $<TARGET_OBJECTS:${target}>)
endfunction()

# Naming an object library directly would link its objects a second time, so programs go through a middleman.
function(link_parts program)
    add_library(${program}_parts INTERFACE)
    target_link_libraries(${program}_parts INTERFACE ${ARGN})
    target_link_libraries(${program} PRIVATE ${program}_parts)
endfunction()

# A layer of src/. FUZZED layers are instrumented for tests/fuzz in the checked build. Its include root holds links to its own folders only, so including upwards does not compile.
function(add_layer name)
    cmake_parse_arguments(layer "SCREENS;FUZZED" "EXCEPT" "FOLDERS;USES;HIDES" ${ARGN})
    set(root ${CMAKE_BINARY_DIR}/layers/${name})
    foreach(folder IN LISTS layer_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS src/${folder}/*.cpp)
        list(APPEND sources ${found})
        get_filename_component(parent ${root}/${folder} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    endforeach()
    list(FILTER sources EXCLUDE REGEX "/src/app/[a-z]+_main\\.cpp$")
    if(layer_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "/src/${layer_EXCEPT}/")
    endif()

    set(target quorvane_${name})
    add_objects(${target} ${sources})
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${layer_USES} PRIVATE ${layer_HIDES})
    if(layer_SCREENS)
        # Sorting lists stably makes libstdc++ 12 warn about its own use of get_temporary_buffer.
        target_compile_options(${target} PRIVATE -Wno-deprecated-declarations)
        target_precompile_headers(${target} REUSE_FROM precompiled_screens)
    else()
        target_compile_options(${target} PRIVATE ${QUORVANE_CORE_OPTIONS})
        target_precompile_headers(${target} REUSE_FROM precompiled_core)
    endif()
    if(layer_FUZZED)
        target_compile_options(${target} PRIVATE ${QUORVANE_FUZZED_OPTIONS})
    endif()
endfunction()

function(add_program name main)
    file(GLOB main CONFIGURE_DEPENDS ${main})
    if(main)
        add_executable(${name} ${main})
        link_parts(${name} CLI11::CLI11 ${ARGN})
        add_dependencies(${name} assets)
        add_dependencies(programs ${name})
    endif()
endfunction()

# The hosted server's threads allocate all at once, and the system's allocator makes them wait for one another. The
# checked builds keep the sanitizers' own.
function(use_server_allocator target)
    if(NOT QUORVANE_CHECKED)
        target_link_libraries(${target} PRIVATE PkgConfig::jemalloc)
    endif()
endfunction()
