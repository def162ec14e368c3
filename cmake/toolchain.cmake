# Compiler options shared by every target.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ 12 destroys temporaries inside co_await twice. Unset CXX to build with clang.")
endif()

option(QUORVANE_CHECKED "Build with sanitizers and library assertions, warnings as errors" OFF)
# ThreadSanitizer cannot share a build with AddressSanitizer, so the checked build has one or the other.
set(QUORVANE_SANITIZERS "address,undefined" CACHE STRING "What the checked build sanitizes: address,undefined or thread")
set_property(CACHE QUORVANE_SANITIZERS PROPERTY STRINGS "address,undefined" "thread")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_CXX_FLAGS_DEBUG "-g1")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Battle arithmetic must round the same way on every machine, so multiply-adds are never fused.
add_compile_options(-pthread -ffp-contract=off -Wall -Wextra -Wshadow -Wno-missing-field-initializers)
add_link_options(-pthread)

if(QUORVANE_CHECKED)
    set(sanitizers -fsanitize=${QUORVANE_SANITIZERS} -fno-sanitize=vptr,function -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -Werror)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
    # The low layers hold the hot loops; screens and tests are quicker to compile unoptimised.
    set(QUORVANE_CORE_OPTIONS -O1)
    # What the fuzz targets read is counted, so that libFuzzer sees which inputs reach new code.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND QUORVANE_SANITIZERS MATCHES "address")
        set(QUORVANE_FUZZED_OPTIONS -fsanitize-coverage=inline-8bit-counters,pc-table,trace-cmp)
    endif()
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options("$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
endif()
