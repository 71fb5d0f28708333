# Sample colour books of our own making, written by the colour-book writer
# into ${CMAKE_BINARY_DIR}/books/ so the host lists them in its books folder.
set(books_dir ${CMAKE_BINARY_DIR}/books)
set(sample_books)

# brindel_sample_book(<file> ARGS <writer arguments before the output> [INPUTS <files>])
function(brindel_sample_book file)
  cmake_parse_arguments(B "" "" "ARGS;INPUTS" ${ARGN})
  add_custom_command(
    OUTPUT ${books_dir}/${file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${books_dir}
    COMMAND brindel-acb-writer ${B_ARGS} ${books_dir}/${file}
    DEPENDS brindel-acb-writer ${B_INPUTS}
    COMMENT "Writing the sample book ${file}" VERBATIM)
  set(sample_books ${sample_books} ${books_dir}/${file} PARENT_SCOPE)
endfunction()

brindel_sample_book(Brindel-CSS-Colors.acb
  ARGS table ${CMAKE_CURRENT_SOURCE_DIR}/css-named-colours.txt
  INPUTS ${CMAKE_CURRENT_SOURCE_DIR}/css-named-colours.txt)
brindel_sample_book(Brindel-Process-Tints.acb ARGS process-tints)
brindel_sample_book(Brindel-HVC-Atlas.acb ARGS hvc-atlas)
brindel_sample_book(Brindel-HVC-Swatches.acb ARGS hvc-swatches)

add_custom_target(brindel_sample_books ALL DEPENDS ${sample_books})
# For the install rules at the top.
set(BRINDEL_SAMPLE_BOOKS ${sample_books} PARENT_SCOPE)
