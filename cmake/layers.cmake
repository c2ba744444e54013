# Turns the rows of src/layers.txt into libraries, and checks that the sources keep to them and to the kernel's floors.

set(ZK_STD_HEADERS <algorithm> <array> <cmath> <cstdint> <cstring> <filesystem> <functional> <map> <memory> <optional>
    <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h>)
set(ZK_QT_HEADERS <QApplication> <QDialog> <QImage> <QPainter> <QWidget>)

# zk_precompile(NAME HEADERS ... [LIBRARIES ...]): a precompiled header for other targets to reuse.
function(zk_precompile name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LIBRARIES" ${ARGN})
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
    target_link_libraries(${name} PRIVATE fmt::fmt ${ARG_LIBRARIES})
endfunction()

# zk_add_layer(NAME QT BELOW): the static library of a folder. A main.cpp is left to the folder's program.
function(zk_add_layer name qt below)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    file(CONFIGURE OUTPUT empty.cpp CONTENT "")
    add_library(${name} STATIC ${sources} ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC fmt::fmt ${below})
    if(qt STREQUAL "no")
        target_precompile_headers(${name} REUSE_FROM std_pch)
    else()
        target_link_libraries(${name} PRIVATE ${ZK_QT_LIBRARIES})
        target_precompile_headers(${name} REUSE_FROM qt_pch)
    endif()
endfunction()

# zk_add_layers(): a library for each row whose folder exists. Their names are left in the property ZK_LAYERS.
function(zk_add_layers)
    zk_precompile(std_pch HEADERS ${ZK_STD_HEADERS})
    zk_precompile(qt_pch HEADERS ${ZK_STD_HEADERS} ${ZK_QT_HEADERS} LIBRARIES ${ZK_QT_LIBRARIES})

    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS layers.txt)
    file(STRINGS layers.txt rows REGEX "^[a-z]")
    file(GLOB folders CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *)
    set(below "")
    foreach(row IN LISTS rows)
        string(REGEX MATCH "^([a-z0-9]+) +([a-z]+)" matched ${row})
        set(name ${CMAKE_MATCH_1})
        set(qt ${CMAKE_MATCH_2})
        if(NOT name IN_LIST folders)
            continue()
        elseif(name IN_LIST ZK_PROGRAM_FOLDERS)
            zk_add_layer(${name} ${qt} platform)
        else()
            zk_add_layer(${name} ${qt} "${below}")
            set(below ${name})
        endif()
        add_dependencies(${name} checks)
        set_property(GLOBAL APPEND PROPERTY ZK_LAYERS ${name})
    endforeach()
endfunction()

file(GLOB_RECURSE ZK_SOURCES CONFIGURE_DEPENDS src/*.h src/*.cpp)
add_custom_command(
    OUTPUT layers.checked
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/check_layers.py ${PROJECT_SOURCE_DIR}/src
    COMMAND ${CMAKE_COMMAND} -E touch layers.checked
    DEPENDS ${ZK_SOURCES} src/layers.txt src/kernel/layers.txt tools/check_layers.py
    COMMENT "Checking the layers")
add_custom_target(checks DEPENDS layers.checked)
add_dependencies(checks message_files)
