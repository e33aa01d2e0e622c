# Build helpers shared by every folder.
#
#   talvix_add_library(<name> [SHARED] DEPS <libs...>)
#       One library per folder, built from the folder's *.cpp files. Its
#       public headers are reached as "<folder>/<File>.h" from the source root.
#   talvix_add_test(<name> SOURCES <files...> LIBS <libs...>)
#       One GoogleTest program, registered with CTest.
#
# Each folder's tests/*_test.cpp are picked up by talvix_collect_tests(): every
# file becomes a test program linked with the folder's library and the shared
# test support.

set(TALVIX_WARNINGS -Wall -Wextra)
if(TALVIX_WERROR)
  list(APPEND TALVIX_WARNINGS -Werror)
endif()

if(TALVIX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

set_property(GLOBAL PROPERTY TALVIX_TEST_FOLDERS "")

function(talvix_add_library name)
  cmake_parse_arguments(ARG "SHARED" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(ARG_SHARED)
    # Shared, so that the program and the component libraries it loads use
    # one copy of the program-wide state (settings, log, dialogs).
    add_library(${name} SHARED ${sources} ${headers})
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
  else()
    add_library(${name} STATIC ${sources} ${headers})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${TALVIX_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    set_property(GLOBAL APPEND PROPERTY TALVIX_TEST_FOLDERS "${CMAKE_CURRENT_SOURCE_DIR}|${name}")
  endif()
endfunction()

function(talvix_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${TALVIX_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} talvix_testsupport GTest::gtest GTest::gmock)
  set_target_properties(${name} PROPERTIES AUTOMOC ON
    RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  add_dependencies(${name} talvix_components)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALVIX_SOURCE_DIR=${PROJECT_SOURCE_DIR};TALVIX_BINARY_DIR=${PROJECT_BINARY_DIR}"
    TIMEOUT 300)
endfunction()

function(talvix_collect_tests)
  get_property(folders GLOBAL PROPERTY TALVIX_TEST_FOLDERS)
  foreach(entry ${folders})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 dir)
    list(GET parts 1 lib)
    file(GLOB tests CONFIGURE_DEPENDS ${dir}/tests/*_test.cpp)
    foreach(t ${tests})
      get_filename_component(base ${t} NAME_WE)
      talvix_add_test(${lib}_${base} SOURCES ${t} LIBS ${lib})
    endforeach()
  endforeach()
endfunction()

# Programs go to <build>/bin, component libraries to <build>/lib/talvix: the
# component loader looks beside the program and in ../lib/talvix.
set(TALVIX_BIN_DIR ${PROJECT_BINARY_DIR}/bin)
set(TALVIX_COMPONENT_DIR ${PROJECT_BINARY_DIR}/lib/talvix)

#   talvix_add_component(<name> DEPS <libs...>)
#       A component library (a Qt plugin) built from the folder's *.cpp files
#       as lib<name>.so in the component folder. Tests in the folder's tests/
#       link the folder's sources through the static library <name>_obj.
function(talvix_add_component name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name}_obj STATIC ${sources} ${headers})
  target_include_directories(${name}_obj PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name}_obj PRIVATE ${TALVIX_WARNINGS})
  target_link_libraries(${name}_obj PUBLIC ${ARG_DEPS})
  set_target_properties(${name}_obj PROPERTIES AUTOMOC ON)
  add_library(${name} MODULE ${PROJECT_SOURCE_DIR}/cmake/component_entry.cpp)
  target_link_libraries(${name} PRIVATE -Wl,--whole-archive ${name}_obj -Wl,--no-whole-archive ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES PREFIX "lib" LIBRARY_OUTPUT_DIRECTORY ${TALVIX_COMPONENT_DIR})
  add_dependencies(talvix_components ${name})
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    set_property(GLOBAL APPEND PROPERTY TALVIX_TEST_FOLDERS "${CMAKE_CURRENT_SOURCE_DIR}|${name}_obj")
  endif()
endfunction()
