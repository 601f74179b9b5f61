# How everything is compiled, and the two functions that declare targets.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Rewards and layouts are tuned in exact 32-bit arithmetic, so nothing may be fused.
add_compile_options(-ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # What they mean in g++; clang, which builds only the fuzzers, counts sign changes as conversions as well.
    add_compile_options(-Wshadow -Wconversion $<$<COMPILE_LANGUAGE:CXX>:-Wold-style-cast>)
    # g++ 12 raises these on sound uses of std::string and std::optional.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()
add_compile_definitions(GLM_FORCE_CTOR_INIT)

# Checkouts share the cache. A precompiled header holds the paths of what it includes, so one of our own headers in
# it, handed back to another checkout, is then included twice: precompile only headers of the system.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Compiles every .cpp file below FOLDERS into the target, and links what it USES. The precompiled header is that of
# PCH_FROM, or of FLOE_PCH_FROM, which has the same flags: each takes a few seconds of a processor to make, and the
# build has some forty targets. OWN gives the target one of its own, with PCH_EXTRA as well; clang, which builds only the
# fuzzers, checks every definition of the command line against it, so there every target has its own.
function(floe_sources target)
    cmake_parse_arguments(ARG "" "PCH_FROM" "FOLDERS;SOURCES;USES;PCH_EXTRA" ${ARGN})
    foreach(folder IN LISTS ARG_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
        list(APPEND ARG_SOURCES ${found})
    endforeach()
    target_sources(${target} PRIVATE ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE floe::common ${ARG_USES})
    if(NOT ARG_PCH_FROM)
        set(ARG_PCH_FROM ${FLOE_PCH_FROM})
    endif()
    if(ARG_PCH_FROM AND NOT ARG_PCH_FROM STREQUAL "OWN" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_precompile_headers(${target} REUSE_FROM ${ARG_PCH_FROM})
    else()
        target_precompile_headers(${target} PRIVATE <algorithm> <coroutine> <filesystem> <functional> <map> <memory>
            <optional> <span> <string> <unordered_map> <variant> <vector> <boost/describe.hpp> <boost/mp11.hpp>
            <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARG_PCH_EXTRA})
    endif()
endfunction()

# Declares floe::NAME. A program that uses it gets all of its objects: components register themselves, and an archive
# would drop those that only the data names.
function(floe_library name)
    cmake_parse_arguments(ARG "" "PCH_FROM" "FOLDERS;SOURCES;USES;PCH_EXTRA" ${ARGN})
    add_library(${name} OBJECT)
    floe_sources(${name} ${ARGN})
    add_library(${name}-objects INTERFACE)
    target_link_libraries(${name}-objects INTERFACE "$<FILTER:$<TARGET_OBJECTS:${name}>,INCLUDE,[.]o$>" ${ARG_USES})
    add_dependencies(${name}-objects ${name})
    add_library(floe::${name} ALIAS ${name}-objects)
endfunction()

# Declares the layer floe::NAME, made of the FOLDERS of src/ but for the files that match EXCEPT, and
# floe::NAME-headers, its headers alone for a tool that builds a few of its files. It sees its own headers and those of
# the layers BELOW it, and nothing else: each layer's include root is a folder of the build that holds links to its own
# folders alone, so that an include that points up or across does not compile.
function(floe_layer name)
    cmake_parse_arguments(ARG "" "EXCEPT" "FOLDERS;BELOW;USES" ${ARGN})
    set(root ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${root})
    foreach(folder IN LISTS ARG_FOLDERS)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "${ARG_EXCEPT}")
    endif()
    add_library(${name}-headers INTERFACE)
    target_include_directories(${name}-headers INTERFACE ${root})
    foreach(below IN LISTS ARG_BELOW)
        target_link_libraries(${name}-headers INTERFACE ${below}-headers)
    endforeach()
    add_library(floe::${name}-headers ALIAS ${name}-headers)
    list(TRANSFORM ARG_BELOW PREPEND floe::)
    floe_library(${name} SOURCES ${sources} USES ${name}-headers ${ARG_BELOW} ${ARG_USES})
endfunction()

function(floe_program name)
    add_executable(${name})
    floe_sources(${name} ${ARGN})
endfunction()
