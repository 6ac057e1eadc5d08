# Helpers that keep each folder's CMakeLists.txt to its name and its dependencies.

set(PROJECT_WARNINGS -Wall -Wextra -Wpedantic -Wshadow)
if(BOXFIGHT_WERROR)
  list(APPEND PROJECT_WARNINGS -Werror)
endif()

# Adds every direct subfolder of DIR that has a CMakeLists.txt.
function(project_add_folders dir)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# project_library(<target> [DEPS <targets>...] [PRIVATE_DEPS <targets>...])
# A static library of every .cpp in the calling folder; headers are included from the
# project root ("platform/core/GameObject.h").
function(project_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(sources)
    add_library(${target} STATIC ${sources} ${headers})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    target_compile_options(${target} PRIVATE ${PROJECT_WARNINGS})
  else()
    add_library(${target} INTERFACE ${headers})
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# project_test(<target> DEPS <targets>... [LABELS <labels>...] [ENVIRONMENT <k=v>...])
# One GoogleTest program of every .cpp in the calling folder.
function(project_test target)
  cmake_parse_arguments(ARG "" "" "DEPS;LABELS;ENVIRONMENT" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${PROJECT_WARNINGS})
  set(props)
  if(ARG_LABELS)
    list(APPEND props LABELS "${ARG_LABELS}")
  endif()
  if(ARG_ENVIRONMENT)
    list(APPEND props ENVIRONMENT "${ARG_ENVIRONMENT}")
  endif()
  # Listing at test time keeps list-valued properties whole.
  gtest_discover_tests(${target} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} DISCOVERY_MODE PRE_TEST
                       DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
endfunction()

# project_bench(<target> DEPS <targets>...): one Google Benchmark program of the .cpp files given.
function(project_bench target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${PROJECT_WARNINGS})
endfunction()

# project_program(<target> SOURCES <files>... DEPS <targets>...): a program of apps/, installed
# to bin/. The installed program keeps the run paths of the libraries it links outside the
# system's folders (the JVM's).
function(project_program target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${PROJECT_WARNINGS})
  set_target_properties(${target} PROPERTIES INSTALL_RPATH_USE_LINK_PATH ON)
  install(TARGETS ${target} RUNTIME DESTINATION bin)
endfunction()

# project_smoke_test(<name> <program> <args>... [EXPECT <regex>] [FRESH_DIR <dir>]): runs a program
# as a test, labelled "smoke". FRESH_DIR is a folder the program writes to, emptied before each run.
function(project_smoke_test name program)
  cmake_parse_arguments(ARG "" "EXPECT;FRESH_DIR" "" ${ARGN})
  add_test(NAME ${name} COMMAND ${program} ${ARG_UNPARSED_ARGUMENTS} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(${name} PROPERTIES LABELS smoke)
  if(ARG_EXPECT)
    set_tests_properties(${name} PROPERTIES PASS_REGULAR_EXPRESSION "${ARG_EXPECT}")
  endif()
  if(ARG_FRESH_DIR)
    add_test(NAME ${name}.fresh COMMAND ${CMAKE_COMMAND} -E rm -rf ${ARG_FRESH_DIR})
    set_tests_properties(${name}.fresh PROPERTIES FIXTURES_SETUP ${name}.dir)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED ${name}.dir)
  endif()
endfunction()
