# Outside libraries. Each has its package in packages.txt.

find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(Qt6 REQUIRED COMPONENTS Widgets Network PrintSupport Svg Test)
find_package(fmt REQUIRED)
find_package(ZLIB REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_library(GLU_LIBRARY GLU REQUIRED)
find_library(CLIPPER_LIBRARY polyclipping REQUIRED)
find_library(HUNSPELL_LIBRARY NAMES hunspell-1.7 hunspell REQUIRED)
find_path(HUNSPELL_INCLUDE_DIR hunspell/hunspell.hxx REQUIRED)
find_path(HERSHEY_FOLDER rowmans.jhf PATH_SUFFIXES share/hershey-fonts REQUIRED)
