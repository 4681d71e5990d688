# The build tree's content folder: what the game reads as its streaming assets when it runs from this
# build tree. It links every entry of the source content/ folder and adds the generated build-info.json
# (version, build number, build type, short git revision), so nothing is written into the source tree.
# The engine looks for content/ beside the executable and up to four folders above it, so
# <build>/app/quillmoor finds <build>/content before the source tree's. Tests keep reading the source
# content (QUILL_SOURCE_DIR); QUILL_CONTENT_DIR=<build>/content points a run at this folder explicitly.
#
# Included from the top CMakeLists.txt it declares the step; run with `cmake -P` (at every build) it does
# the step.

if(CMAKE_SCRIPT_MODE_FILE)
  # Expects SOURCE_DIR, CONTENT_DIR, VERSION and, optionally, BUILD_NUMBER_OVERRIDE.
  file(MAKE_DIRECTORY "${CONTENT_DIR}")

  file(GLOB entries LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}/content" "${SOURCE_DIR}/content/*")
  foreach(entry IN LISTS entries)
    if(entry STREQUAL "build-info.json")
      continue()
    endif()
    set(link "${CONTENT_DIR}/${entry}")
    if(NOT IS_SYMLINK "${link}" AND NOT EXISTS "${link}")
      file(CREATE_LINK "${SOURCE_DIR}/content/${entry}" "${link}" SYMBOLIC)
    endif()
  endforeach()
  # Links whose source entry is gone.
  file(GLOB present LIST_DIRECTORIES true RELATIVE "${CONTENT_DIR}" "${CONTENT_DIR}/*")
  foreach(entry IN LISTS present)
    if(IS_SYMLINK "${CONTENT_DIR}/${entry}" AND NOT EXISTS "${CONTENT_DIR}/${entry}")
      file(REMOVE "${CONTENT_DIR}/${entry}")
    endif()
  endforeach()

  # The CI's build number, else 0. Only a plain token goes into the file.
  set(build_number "${BUILD_NUMBER_OVERRIDE}")
  if(build_number STREQUAL "")
    foreach(variable QUILL_BUILD_NUMBER BUILD_NUMBER GITHUB_RUN_NUMBER CI_PIPELINE_IID)
      if(NOT "$ENV{${variable}}" STREQUAL "")
        set(build_number "$ENV{${variable}}")
        break()
      endif()
    endforeach()
  endif()
  if(build_number STREQUAL "")
    set(build_number "0")
  elseif(NOT build_number MATCHES "^[0-9A-Za-z._-]+$")
    message(WARNING "build-info.json: ignoring the build number '${build_number}' (not a plain token)")
    set(build_number "0")
  endif()

  # Outside a git checkout the revision is left out.
  set(revision "")
  find_program(GIT_EXECUTABLE git)
  if(GIT_EXECUTABLE)
    execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" rev-parse --short HEAD
      OUTPUT_VARIABLE revision RESULT_VARIABLE git_result OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT git_result EQUAL 0 OR NOT revision MATCHES "^[0-9a-f]+$")
      set(revision "")
    endif()
  endif()

  set(json "{\n  \"Version\": \"${VERSION}\",\n  \"BuildNumber\": \"${build_number}\",\n  \"BuildType\": \"Development\"")
  if(NOT revision STREQUAL "")
    string(APPEND json ",\n  \"Revision\": \"${revision}\"")
  endif()
  string(APPEND json "\n}\n")
  # Rewritten only when it changes, so an unchanged build touches nothing.
  file(WRITE "${CONTENT_DIR}/build-info.json.tmp" "${json}")
  file(COPY_FILE "${CONTENT_DIR}/build-info.json.tmp" "${CONTENT_DIR}/build-info.json" ONLY_IF_DIFFERENT)
  file(REMOVE "${CONTENT_DIR}/build-info.json.tmp")
  return()
endif()

set(QUILL_BUILD_NUMBER "" CACHE STRING "Build number for build-info.json; empty: the CI's, else 0")
set(QUILL_BUILD_CONTENT_DIR "${CMAKE_BINARY_DIR}/content")

add_custom_target(quill_content
  COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}" "-DCONTENT_DIR=${QUILL_BUILD_CONTENT_DIR}"
          "-DVERSION=${PROJECT_VERSION}" "-DBUILD_NUMBER_OVERRIDE=${QUILL_BUILD_NUMBER}"
          -P "${CMAKE_CURRENT_LIST_FILE}"
  BYPRODUCTS "${QUILL_BUILD_CONTENT_DIR}/build-info.json"
  COMMENT "Build information and content links in ${QUILL_BUILD_CONTENT_DIR}"
  VERBATIM)
# Everything that runs the game builds on its library, so the content is in place before it runs.
add_dependencies(QuillmoorGame quill_content)
