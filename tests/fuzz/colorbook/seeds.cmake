# brindel_colorbook_seeds(<target> <folder>): writes the small RGB seed book
# (placeholders included) from seed-rgb.txt into <folder>; <target> also
# waits for the sample books, the other seeds. Shared by the fuzzer and the
# ordinary suite's replay of it.
function(brindel_colorbook_seeds target folder)
  set(table ${PROJECT_SOURCE_DIR}/tests/fuzz/colorbook/seed-rgb.txt)
  add_custom_command(
    OUTPUT ${folder}/seed-rgb.acb
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND brindel-acb-writer table ${table} ${folder}/seed-rgb.acb
    DEPENDS brindel-acb-writer ${table} VERBATIM)
  add_custom_target(${target} DEPENDS ${folder}/seed-rgb.acb brindel_sample_books)
endfunction()
