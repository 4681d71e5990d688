# Helpers that keep each folder's CMakeLists to one line.

# The test build makes the layers shared libraries so the many test executables
# don't each carry a copy of the whole game.
set(QUILL_LIB_TYPE STATIC CACHE STRING "Library type of the layers: STATIC or SHARED")

# quill_library(<name> DIR <folder> [DEPS <targets...>] [EXCLUDE <subfolders...>])
# Globs the folder's sources, leaving out the subfolders named; a folder without .cpp files yet becomes a
# header-only target.
function(quill_library name)
  cmake_parse_arguments(Q "" "DIR;ALIAS" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${Q_DIR}/*.cpp)
  foreach(sub ${Q_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${Q_DIR}/${sub}/")
  endforeach()
  if(srcs)
    add_library(${name} ${QUILL_LIB_TYPE} ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${Q_DEPS} quill_warnings)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${Q_DEPS} quill_warnings)
  endif()
  if(Q_ALIAS)
    add_library(${Q_ALIAS} ALIAS ${name})
  endif()
endfunction()

# quill_test(<name> DIR <folder> DEPS <targets...>)
# One GoogleTest executable per test folder; each test suite becomes a CTest case, and the whole executable
# one more.
function(quill_test name)
  cmake_parse_arguments(Q "" "DIR" "DEPS;EXCLUDE;SOURCES" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${Q_DIR}/*.cpp)
  foreach(sub ${Q_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${Q_DIR}/${sub}/")
  endforeach()
  list(APPEND srcs ${Q_SOURCES})
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs} ${PROJECT_SOURCE_DIR}/tests/SourceTree.cpp)
  target_compile_definitions(${name} PRIVATE QUILL_SOURCE_TREE="${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${Q_DEPS} GTest::gmock GTest::gtest_main quill_warnings)
  quill_gtest_suites(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60)
  # The whole executable in one process and shuffled (a fixed seed, so a failure repeats): a test that
  # leaves state behind for the next fails here.
  add_test(NAME ${name}.whole_shuffled COMMAND ${name} --gtest_shuffle --gtest_random_seed=73
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()

# quill_bench(<name> SOURCES <files...> DEPS <targets...>)
function(quill_bench name)
  cmake_parse_arguments(Q "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${Q_SOURCES})
  target_link_libraries(${name} PRIVATE ${Q_DEPS} benchmark::benchmark quill_warnings)
endfunction()
