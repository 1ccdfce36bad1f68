# One precompiled header for the whole tree: the first target that asks builds it, the others reuse it.
# With debug information it weighs some 400 MB, so one per target would fill a small disk. Their extra
# definitions (test, xmlsec, source paths) are never named in the Qt headers, so the header stays valid
# for them; gcc would say so (-Winvalid-pch) and compile without it if not.
function(remvara_use_pch name)
    get_property(owner GLOBAL PROPERTY REMVARA_PCH_OWNER)
    if(owner)
        target_precompile_headers(${name} REUSE_FROM ${owner})
    else()
        target_precompile_headers(${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch.h)
        set_property(GLOBAL PROPERTY REMVARA_PCH_OWNER ${name})
    endif()
endfunction()

# The .cpp/.h files of the listed folders, not of their subfolders; a folder written "x/**" brings its
# subfolders too (registries/auxiliary/<registry>/), so a new file or registry folder needs no edit here.
function(remvara_sources out)
    set(srcs)
    foreach(d IN LISTS ARGN)
        if(d MATCHES "^(.*)/\\*\\*$")
            file(GLOB_RECURSE s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${CMAKE_MATCH_1}/*.cpp
                 ${CMAKE_SOURCE_DIR}/${CMAKE_MATCH_1}/*.h)
        else()
            file(GLOB s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.cpp ${CMAKE_SOURCE_DIR}/${d}/*.h)
        endif()
        list(APPEND srcs ${s})
    endforeach()
    set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# One static library per source area: its files come from remvara_sources. main.cpp files belong to programs, not libraries.
function(remvara_library name)
    cmake_parse_arguments(A "NOPCH" "" "DIRS;DEPS" ${ARGN})
    remvara_sources(srcs ${A_DIRS})
    list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
    if(NOT srcs)
        # An area with no code yet still exists as a target, so others can link to it.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${A_DEPS})
        return()
    endif()
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${A_DEPS})
    if(NOT A_NOPCH)
        remvara_use_pch(${name})
    endif()
endfunction()

# One test program per test area; every test runs as its own CTest test, offscreen.
function(remvara_tests name)
    cmake_parse_arguments(A "" "" "DIRS;DEPS" ${ARGN})
    remvara_sources(srcs ${A_DIRS})
    add_executable(${name} ${srcs} ${CMAKE_SOURCE_DIR}/tests/support/main.cpp)
    target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest)
    remvara_use_pch(${name})
    add_dependencies(${name} remvara_template_db)
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
        DISCOVERY_TIMEOUT 60)
endfunction()
