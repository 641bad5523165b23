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

# Sources of a folder, picked up by pattern so parallel work does not fight over lists.
function(korva_sources out dir)
  file(GLOB _src CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  set(${out} ${_src} PARENT_SCOPE)
endfunction()
