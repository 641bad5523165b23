# Each layer is its own library; a layer links only the layers below it.
# korva_check_links(target FORBIDDEN...) refuses wrong-way links at configure time.
function(korva_forbid_links target)
  get_target_property(_libs ${target} LINK_LIBRARIES)
  foreach(_bad IN LISTS ARGN)
    if(_libs AND "${_bad}" IN_LIST _libs)
      message(FATAL_ERROR "${target} must not link ${_bad}")
    endif()
  endforeach()
endfunction()

# Sources of a folder and its sub-folders, picked up by pattern so parallel work does not
# fight over lists; a sub-folder with a CMakeLists.txt of its own builds its own target.
function(korva_sources out dir)
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  file(GLOB_RECURSE _own RELATIVE ${dir} CONFIGURE_DEPENDS ${dir}/*/CMakeLists.txt)
  foreach(_cm IN LISTS _own)
    get_filename_component(_sub ${_cm} DIRECTORY)
    list(FILTER _src EXCLUDE REGEX "^${dir}/${_sub}/")
  endforeach()
  set(${out} ${_src} PARENT_SCOPE)
endfunction()
