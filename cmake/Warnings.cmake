# Warnings and sanitizers, applied to every target of the project.
add_compile_options(-Wall -Wextra -Wshadow -Wnon-virtual-dtor)
if(NUX_WERROR)
  add_compile_options(-Werror)
endif()

# Population counts sit on the search's hot path; every x86-64 CPU of the
# last fifteen years has the instruction.
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-mpopcnt NUX_HAS_MPOPCNT)
if(NUX_HAS_MPOPCNT AND CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64")
  add_compile_options(-mpopcnt)
endif()

if(NUX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Clang 14's function-type check puts data before each function that the
    # split parts of a coroutine cannot reach once functions get their own
    # sections (libFuzzer's coverage does that): "Cannot represent a
    # difference across sections". GCC has no such check, so both compilers
    # now check the same things.
    add_compile_options(-fno-sanitize=function)
  endif()
endif()

# libFuzzer: every library gets coverage instrumentation; the fuzz targets
# alone link the fuzzer's main (tests/fuzz).
if(NUX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "NUX_FUZZ needs Clang (CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Helper for test executables: one binary per folder, each case its own ctest
# entry (label "case"), so that no case can lean on another having run first,
# plus one entry that runs the whole binary in a random order (gtest prints
# the seed; --gtest_random_seed=N repeats it), so that no case can lean on
# another's leftovers either. A second build of the same sources may run the
# whole binaries alone (ctest -LE case): the same cases, a fraction of the
# process starts. With NUX_UNITY_TESTS the sources compile together in
# batches, except those listed ALONE (they name the same file-scope helpers
# as a neighbour, or a namespace that hides gtest's).
function(nux_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;ALONE;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${ARG_ALONE})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  if(NUX_UNITY_TESTS)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON)
    set_source_files_properties(${ARG_ALONE} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS case)
  add_test(NAME ${name}.shuffled COMMAND ${name} --gtest_shuffle)
  # Every case in one process: far longer than one case, above all in the
  # Clang build, whose coverage for the fuzzers slows every branch; started
  # first, so that no long one is left running alone at the end.
  set_tests_properties(${name}.shuffled PROPERTIES TIMEOUT 900 COST 10)
endfunction()

