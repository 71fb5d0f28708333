# Runs the generator into a scratch folder and fails unless each file it
# writes equals the committed one.
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
execute_process(COMMAND ${GENERATOR} ${DATA} ${SCRATCH} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "generate_munsell_tables failed (${result})")
endif()
foreach(name RenotationTable.cpp InverseGuessGrid.cpp)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SCRATCH}/${name} ${COMMITTED}/${name}
    RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${COMMITTED}/${name} differs from what the generator writes; "
      "run the munsell_tables target and commit the result")
  endif()
endforeach()
