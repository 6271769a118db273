# The build refuses a spoiled catalogue and names the line. Run with cmake -DWORK_DIR=... -P.
set(root "${CMAKE_CURRENT_LIST_DIR}/../..")

function(expect_refusal name pattern replacement complaint)
  file(COPY "${root}/data/" DESTINATION "${WORK_DIR}")
  file(READ "${root}/data/${name}" rows)
  string(REGEX REPLACE "${pattern}" "${replacement}" rows "${rows}")
  file(WRITE "${WORK_DIR}/${name}" "${rows}")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" "-DDATA_DIR=${WORK_DIR}" "-DOUTPUT_DIR=${WORK_DIR}" -P "${root}/cmake/embed_rows.cmake"
    RESULT_VARIABLE failed ERROR_VARIABLE output)
  file(REMOVE_RECURSE "${WORK_DIR}")
  if(NOT failed OR NOT output MATCHES "${name}:${complaint}")
    message(SEND_ERROR "Expected ${name}:${complaint}, but got: ${output}")
  endif()
endfunction()

expect_refusal(technical_rows.csv "(K0200/2.1/A, *)5" "\\1five" "3: error: malformed field 1")
expect_refusal(technical_rows.csv "(K0200/2.1/A,)" "\\1\"" "3: error: malformed row")
expect_refusal(technical_rows.csv "(K0200/2.1/A,)" "\\1 0," "3: error: 23 fields")
expect_refusal(technical_rows.csv "K0200/2.1/A" "K0200/1.6/A" "3: error: duplicate key")
expect_refusal(technical_rows.csv "K0200/2.1/A[^\n]*\n" "" "375: error: 375 rows")
expect_refusal(price_rows.csv "ENDDATA[^\n]*\n" "" "352: error: the end row")
