# Outside libraries. Each has its package in packages.txt.

find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(Qt6 REQUIRED COMPONENTS Widgets Network PrintSupport Svg Test)
find_package(fmt REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Fontconfig REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
# The tessellator of GLU is linked in: a start then does not load the library, and it needs nothing beyond the C
# library. Its licence, SGI Free Software License B 2.0, asks for its notice in every copy, which is installed beside
# the program.
find_library(GLU_ARCHIVE NAMES libGLU.a REQUIRED)
find_file(GLU_NOTICE copyright PATHS /usr/share/doc/libglu1-mesa-dev NO_DEFAULT_PATH REQUIRED)
# So is libdeflate, which packs the streams of a PDF; its licence asks for its notice in every copy too.
find_library(DEFLATE_ARCHIVE NAMES libdeflate.a REQUIRED)
find_file(DEFLATE_NOTICE copyright PATHS /usr/share/doc/libdeflate-dev NO_DEFAULT_PATH REQUIRED)
find_library(CLIPPER_LIBRARY polyclipping REQUIRED)
find_library(HUNSPELL_LIBRARY NAMES hunspell-1.7 hunspell REQUIRED)
find_path(HUNSPELL_INCLUDE_DIR hunspell/hunspell.hxx REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(GSF REQUIRED IMPORTED_TARGET libgsf-1)
pkg_check_modules(ASSIMP REQUIRED IMPORTED_TARGET assimp)
pkg_check_modules(TIFF REQUIRED IMPORTED_TARGET libtiff-4)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(JPEG REQUIRED IMPORTED_TARGET libjpeg)
find_path(HERSHEY_FOLDER rowmans.jhf PATH_SUFFIXES share/hershey-fonts REQUIRED)

# The dynamic linker looks each symbol up in every library in the order in which the program names them, and nearly
# every lookup of a start ends in the C and C++ runtimes or in Qt. A program that names those first spends less of its
# start in the linker.
find_library(C_RUNTIME NAMES libc.so.6 REQUIRED)
function(zk_name_runtimes_first target)
    target_link_options(${target} PRIVATE "LINKER:--push-state,--no-as-needed" ${C_RUNTIME} -lstdc++
                        "$<TARGET_FILE:Qt6::Core>" "$<TARGET_FILE:Qt6::Gui>" "$<TARGET_FILE:Qt6::Widgets>"
                        "LINKER:--pop-state")
endfunction()
