# Makes the library export what the public header declares, by plain name, and nothing else.
set(header "${PROJECT_SOURCE_DIR}/include/quendo32.h")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${header}")
file(READ "${header}" text)
string(REGEX MATCHALL "QUENDO_CALL [A-Za-z0-9_]+\\([^)]*\\)" declarations "${text}")

# One "NAME@bytes" a line, as stdcall decorates it: every argument takes 4 bytes.
foreach(declaration IN LISTS declarations)
  string(REGEX MATCH " ([A-Za-z0-9_]+)\\((void\\))?([^)]*)" _ "${declaration}")
  set(name ${CMAKE_MATCH_1})
  string(REGEX MATCHALL "[^,]+" arguments "${CMAKE_MATCH_3}")
  list(LENGTH arguments count)
  math(EXPR bytes "4 * ${count}")
  string(APPEND plain_names "${name};\n")
  string(APPEND decorated_names "${name}@${bytes}\n")
endforeach()

if(WIN32)
  set(export_list "${PROJECT_BINARY_DIR}/exports.def")
  file(CONFIGURE OUTPUT "${export_list}" CONTENT "LIBRARY QUENDO32.dll\nEXPORTS\n@decorated_names@" @ONLY)
  target_sources(quendo32 PRIVATE platform/windows_entry.cpp)
  target_link_options(quendo32 PRIVATE -Wl,--kill-at)
  # The linker's own import library has lost the decorations by which a host's compiler asks for the exports.
  add_custom_command(TARGET quendo32 POST_BUILD
    COMMAND "${CMAKE_DLLTOOL}" --kill-at --input-def "${export_list}" --output-lib "$<TARGET_LINKER_FILE:quendo32>")
else()
  set(export_list "${PROJECT_BINARY_DIR}/exports.map")
  file(CONFIGURE OUTPUT "${export_list}" CONTENT "{\nglobal:\n@plain_names@local: *;\n};\n" @ONLY)
  target_link_options(quendo32 PRIVATE "-Wl,--version-script=${export_list}")
endif()
set_target_properties(quendo32 PROPERTIES LINK_DEPENDS "${export_list}")
