# Build time. Most of the time a file takes to compile goes to Qt's and GoogleTest's headers.
# They are compiled once into a few precompiled headers (cmake/Precompiled.h) that every
# target reuses, by what it links: Qt Core or Qt Widgets, with or without GoogleTest. Files
# compile in unity batches. Developer builds keep debug information; CI builds without it
# (KORVA_DEBUG_INFO=OFF, see .ci/run).

option(KORVA_DEBUG_INFO "Compile with debug information (CI turns it off)" ON)
option(KORVA_PRECOMPILED_HEADERS "Precompiled Qt and GoogleTest headers" ON)
option(KORVA_UNITY_BUILD "Compile the files of a target in batches" ON)
set(KORVA_UNITY_BATCH_SIZE 8 CACHE STRING "Files of a unity batch")

if(NOT KORVA_DEBUG_INFO)
  # Comes after the build type's -g on the command line, so it wins.
  add_compile_options(-g0)
endif()

if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache$")
  # ccache caches compiles that use a precompiled header only with these; the base folder
  # lets a fresh clone elsewhere find what an earlier one compiled.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# The libraries a target links, directly or through the libraries it links (what it only
# links privately through another is left out: its headers are not on the path).
function(_korva_link_closure target out)
  set(_seen "")
  set(_todo ${target})
  while(_todo)
    list(POP_FRONT _todo _t)
    if(_t IN_LIST _seen OR NOT TARGET ${_t})
      continue()
    endif()
    list(APPEND _seen ${_t})
    set(_props INTERFACE_LINK_LIBRARIES)
    if(_t STREQUAL target)
      list(APPEND _props LINK_LIBRARIES)
    endif()
    foreach(_p IN LISTS _props)
      get_target_property(_libs ${_t} ${_p})
      foreach(_l IN LISTS _libs)
        if(_l AND NOT _l MATCHES "^\\$<")
          list(APPEND _todo ${_l})
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(${out} ${_seen} PARENT_SCOPE)
endfunction()

# One target per kind of precompiled header; the others reuse its header.
function(_korva_pch_provider kind out)
  set(_name korva_pch_${kind})
  if(NOT TARGET ${_name})
    set(_src ${PROJECT_BINARY_DIR}/korva_pch.cpp)
    if(NOT EXISTS ${_src})
      file(WRITE ${_src} "// Only carries the precompiled header its target builds.\n")
    endif()
    add_library(${_name} OBJECT ${_src})
    set_target_properties(${_name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    # A precompiled header serves only compiles that define the macros it was made with, so
    # it takes no more than what every user of its kind defines: the modules' include
    # folders, and the definitions only of those all of them link.
    target_link_libraries(${_name} PRIVATE Qt6::Core)
    set(_headers ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
    if(kind MATCHES "widgets")
      target_link_libraries(${_name} PRIVATE Qt6::Widgets)
      target_include_directories(${_name} PRIVATE
        $<TARGET_PROPERTY:Qt6::PrintSupport,INTERFACE_INCLUDE_DIRECTORIES>)
    endif()
    if(kind MATCHES "tests")
      target_link_libraries(${_name} PRIVATE GTest::gtest GTest::gmock)
      list(APPEND _headers <gtest/gtest.h>)
    endif()
    target_precompile_headers(${_name} PRIVATE ${_headers})
  endif()
  set(${out} ${_name} PARENT_SCOPE)
endfunction()

function(korva_build_time target)
  get_target_property(_type ${target} TYPE)
  get_target_property(_imported ${target} IMPORTED)
  if(_imported OR NOT _type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|EXECUTABLE)$")
    return()
  endif()
  _korva_link_closure(${target} _links)
  if(KORVA_PRECOMPILED_HEADERS AND "Qt6::Core" IN_LIST _links)
    set(_kind core)
    if("Qt6::Widgets" IN_LIST _links)
      set(_kind widgets)
    endif()
    if(_links MATCHES "GTest::")
      string(APPEND _kind _tests)
    endif()
    _korva_pch_provider(${_kind} _provider)
    target_precompile_headers(${target} REUSE_FROM ${_provider})
  endif()
  if(KORVA_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON
                          UNITY_BUILD_BATCH_SIZE ${KORVA_UNITY_BATCH_SIZE})
    # A file included into a batch counts as a header for this warning, so a test fixture in
    # an anonymous namespace would warn only there.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# Every target of the project, from the source folder down.
function(korva_build_time_all dir)
  get_property(_targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(_t IN LISTS _targets)
    korva_build_time(${_t})
  endforeach()
  get_property(_subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(_d IN LISTS _subdirs)
    korva_build_time_all(${_d})
  endforeach()
endfunction()
