# Turns the rows of src/layers.txt into libraries, and checks that the sources keep to them and to their floors.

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

# zk_add_layer(NAME QT BELOW): the static library of a folder. A main.cpp is left to the folder's program, and a
# NAME_module.cpp to a module that the program loads when it needs it (see src/CMakeLists.txt). Where Qt is
# allowed only in ui/, the other sources get a precompiled header without it, so that a file that names a Qt class must
# include it, where the layer check sees it.
function(zk_add_layer name qt below)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/(main|[a-z_]+_module)\\.cpp$")
    set(ui_sources "")
    if(qt STREQUAL "ui")
        set(ui_sources ${sources})
        set(in_ui "^${CMAKE_CURRENT_SOURCE_DIR}/${name}/(.+/)?ui/")
        list(FILTER ui_sources INCLUDE REGEX ${in_ui})
        list(FILTER sources EXCLUDE REGEX ${in_ui})
    endif()
    file(CONFIGURE OUTPUT empty.cpp CONTENT "")
    add_library(${name} STATIC ${sources} ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC fmt::fmt ${below})
    if(qt STREQUAL "no")
        target_precompile_headers(${name} REUSE_FROM std_pch)
    elseif(qt STREQUAL "ui")
        target_link_libraries(${name} PRIVATE ${ZK_QT_LIBRARIES})
        target_precompile_headers(${name} REUSE_FROM std_pch_qt_flags)
    else()
        target_link_libraries(${name} PRIVATE ${ZK_QT_LIBRARIES})
        target_precompile_headers(${name} REUSE_FROM qt_pch)
    endif()
    if(ui_sources)
        add_library(${name}_ui OBJECT ${ui_sources})
        target_include_directories(${name}_ui PRIVATE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name}_ui PRIVATE fmt::fmt ${below} ${ZK_QT_LIBRARIES})
        target_precompile_headers(${name}_ui REUSE_FROM qt_pch)
        target_sources(${name} PRIVATE $<TARGET_OBJECTS:${name}_ui>)
        add_dependencies(${name}_ui checks)
    endif()
endfunction()

# zk_add_layers(): a library for each row whose folder exists. Their names are left in the property ZK_LAYERS.
function(zk_add_layers)
    zk_precompile(std_pch HEADERS ${ZK_STD_HEADERS})
    # The same headers, compiled as a library that links Qt is compiled, for its sources that may not use Qt.
    zk_precompile(std_pch_qt_flags HEADERS ${ZK_STD_HEADERS} LIBRARIES ${ZK_QT_LIBRARIES})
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
# The floors of a layer, and those of a floor that is divided again.
file(GLOB ZK_FLOOR_LISTS CONFIGURE_DEPENDS src/*/layers.txt src/*/*/layers.txt)
add_custom_command(
    OUTPUT layers.checked
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/check_layers.py ${PROJECT_SOURCE_DIR}/src
    COMMAND ${CMAKE_COMMAND} -E touch layers.checked
    DEPENDS ${ZK_SOURCES} src/layers.txt ${ZK_FLOOR_LISTS} tools/check_layers.py
    COMMENT "Checking the layers")
add_custom_target(checks DEPENDS layers.checked)
add_dependencies(checks message_files)
