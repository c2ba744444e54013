# Compiler and linker settings, the same for every target.

set(ZK_OPTIMISE "-O2" CACHE STRING "Optimisation and debug options")
option(ZK_SANITIZE "Build with ASan and UBSan" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(
    ${ZK_OPTIMISE}
    -ffp-contract=off  # the same drawing gives the same numbers on every processor
    -fPIC -fno-semantic-interposition
    --param=ggc-min-heapsize=1000000  # compiles faster, for some more memory
    -Wall -Wextra -Werror $<$<COMPILE_LANGUAGE:CXX>:-Wnon-virtual-dtor> $<$<COMPILE_LANGUAGE:CXX>:-Woverloaded-virtual>
    -Wno-missing-field-initializers  # designated initialisers leave fields at their defaults on purpose
    -Wno-restrict)                   # GCC 12 reports it falsely inside std::string

if(ZK_SANITIZE)
    # File records are packed, so references to their fields are misaligned by design.
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize=alignment
                        -fno-sanitize-recover=all -fno-omit-frame-pointer -Wno-maybe-uninitialized)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    # Most of what the checks add to a program is their records, each holding the addresses of a file name and a type.
    # In a program that may be loaded anywhere those are set as it starts, from a table of 24 bytes an address, which
    # took a third of every test program and most of the time that one took to start; at a place of its own the linker
    # writes them in. The debug information, only lines, is compressed.
    add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie> -Wl,--compress-debug-sections=zlib)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Paths are hashed relative to the checkout, so checkouts side by side share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_INODECACHE=1  # or every compilation reads the whole precompiled header to hash it
        CCACHE_IGNOREOPTIONS=--param=ggc-min-heapsize=1000000
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()
