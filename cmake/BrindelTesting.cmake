# Helpers shared by tests/ and bench/ so each folder's list stays a few lines.
find_package(GTest REQUIRED)
include(GoogleTest)

# brindel_add_gtest(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>] [ENV <k=v...>])
function(brindel_add_gtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${T_LABELS}" ENVIRONMENT "${T_ENV}")
endfunction()

# Every sub-folder with its own CMakeLists.txt is added, so parallel work on
# different areas never edits the same list.
function(brindel_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# brindel_add_fuzzer(<name> SOURCES <files...> LIBS <targets...> [SECONDS n]
#                    [DICT file] [SEEDS <folders...>] [INCLUDES <dirs...>]
#                    [DEPENDS <targets...>])
# The committed inputs of a target are its folder's seeds/ and corpus/ (when
# present) and the SEEDS folders built beside it. The fuzz build makes a
# libFuzzer target and a short run of it as a test (label fuzz); new inputs go
# to a corpus folder of its own in the build tree. Every other build compiles
# the same source with a replay main that feeds each committed input once,
# as the test <name>_replay, so the normal suite (and the sanitizer build)
# keeps every input ever found passing.
function(brindel_add_fuzzer name)
  cmake_parse_arguments(F "" "SECONDS;DICT" "SOURCES;LIBS;SEEDS;INCLUDES;DEPENDS" ${ARGN})
  if(NOT F_SECONDS)
    set(F_SECONDS 20)
  endif()
  set(inputs)
  foreach(folder seeds corpus)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
      list(APPEND inputs ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    endif()
  endforeach()
  list(APPEND inputs ${F_SEEDS})
  if(BRINDEL_BUILD_FUZZ)
    set(target ${name})
    add_executable(${target} ${F_SOURCES})
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    set(corpus ${CMAKE_CURRENT_BINARY_DIR}/corpus)
    file(MAKE_DIRECTORY ${corpus})
    set(options -max_total_time=${F_SECONDS} -timeout=10 -rss_limit_mb=2048)
    if(F_DICT)
      list(APPEND options -dict=${F_DICT})
    endif()
    add_test(NAME ${name}_short_run COMMAND ${target} ${options} ${corpus} ${inputs})
    set_tests_properties(${name}_short_run PROPERTIES LABELS fuzz TIMEOUT 300)
  else()
    set(target ${name}_replay)
    add_executable(${target} ${F_SOURCES} ${PROJECT_SOURCE_DIR}/tests/fuzz/ReplayMain.cpp)
    add_test(NAME ${target} COMMAND ${target} ${inputs})
    set_tests_properties(${target} PROPERTIES LABELS "fuzz;replay" TIMEOUT 300)
  endif()
  target_link_libraries(${target} PRIVATE ${F_LIBS})
  if(F_INCLUDES)
    target_include_directories(${target} PRIVATE ${F_INCLUDES})
  endif()
  if(F_DEPENDS)
    add_dependencies(${target} ${F_DEPENDS})
  endif()
endfunction()
