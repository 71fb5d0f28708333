# The sanitize build: address and undefined-behaviour checks everywhere, and
# in every executable the same options and the one list of suppressions
# (tests/sanitizers/), so a test, and any brindel-host or brindel a test
# starts, reports alike.

# -O1 as the sanitizers' own guides advise: several times faster than -O0,
# and every report still names the right line.
add_compile_options(-O1 -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
add_link_options(-fsanitize=address,undefined)

add_library(brindel_sanitizer_defaults OBJECT ${PROJECT_SOURCE_DIR}/tests/sanitizers/sanitizer_defaults.c)
target_compile_definitions(brindel_sanitizer_defaults PRIVATE
  BRINDEL_LEAK_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/tests/sanitizers/leaks.supp")

# Called once all folders are added: gives every executable below dir the
# defaults (libraries and plug-in modules take them from their executable).
function(brindel_link_sanitizer_defaults dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_sources(${target} PRIVATE $<TARGET_OBJECTS:brindel_sanitizer_defaults>)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    brindel_link_sanitizer_defaults(${subdir})
  endforeach()
endfunction()
