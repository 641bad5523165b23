# Fails when a text of the sources has no Spanish or English translation: lupdate reads the
# sources into copies of the translation files, where a text it adds, or one whose source
# changed, is marked unfinished.
# Input: LUPDATE, SOURCES (a list file), TS_FILES (;-separated), OPTIONS (;-separated), WORK.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(failed "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  configure_file(${ts} ${WORK}/${name} COPYONLY)
  execute_process(COMMAND ${LUPDATE} ${OPTIONS} @${SOURCES} -ts ${WORK}/${name}
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}: ${err}")
  endif()
  file(STRINGS ${WORK}/${name} lines ENCODING UTF-8)
  set(source "")
  foreach(line IN LISTS lines)
    if(line MATCHES "<source>(.*)</source>")
      set(source "${CMAKE_MATCH_1}")
    elseif(line MATCHES "type=\"unfinished\"" OR line MATCHES "<translation></translation>")
      string(APPEND failed "\n  ${name}: ${source}")
    endif()
  endforeach()
endforeach()
if(failed)
  message(FATAL_ERROR "Texts without a translation (run the update_translations target and "
                      "translate them):${failed}")
endif()
