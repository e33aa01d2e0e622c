# Build helpers shared by every folder.
#
#   talvix_add_library(<name> [SHARED] DEPS <libs...> [WINDOWS_DEPS <libs...>]
#                      [SUBFOLDERS <folders...>])
#       One library per folder, built from the folder's *.cpp files (and
#       those of the SUBFOLDERS that group its files by concern): the
#       folder's logic, on Qt Core and Gui only. When the folder has a
#       windows/ subfolder, its *.cpp files build a second library,
#       <name>_windows, linked with <name>, Qt Widgets and PrintSupport (and
#       WINDOWS_DEPS). Public headers are reached as "<folder>/<File>.h" and
#       "<folder>/windows/<File>.h" from the source root.
#   talvix_add_test(<name> SOURCES <files...> LIBS <libs...> [WINDOWS])
#       One GoogleTest program, registered with CTest. WINDOWS gives it a
#       QApplication and QtTest's input events; other tests run on a
#       QGuiApplication and link no widgets.
#
# Each folder's tests/*_test.cpp are picked up by talvix_collect_tests():
# every file becomes a test program linked with the folder's logic library;
# windows/tests/*_test.cpp are linked with its windows library.

set(TALVIX_WARNINGS -Wall -Wextra)
if(TALVIX_WERROR)
  list(APPEND TALVIX_WARNINGS -Werror)
endif()
# The program's own code is held to more (GoogleTest's macros shadow names
# by design, so tests keep the warnings above).
set(TALVIX_STRICT_WARNINGS -Wshadow -Wnon-virtual-dtor -Wold-style-cast)

if(TALVIX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

set_property(GLOBAL PROPERTY TALVIX_TEST_FOLDERS "")

# The *.cpp and *.h files of one folder (not of its subfolders).
function(talvix_folder_sources dir out)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Every string literal becomes a QString on purpose (QStringLiteral,
# QLatin1String, QString::fromLatin1), never through an implicit conversion:
# the program's own code is built with QT_NO_CAST_FROM_ASCII and the strict
# warnings (TEST: the tests' support libraries are not).
function(talvix_setup_target name)
  cmake_parse_arguments(ARG "TEST" "" "" ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${TALVIX_WARNINGS})
  if(NOT ARG_TEST)
    target_compile_options(${name} PRIVATE ${TALVIX_STRICT_WARNINGS})
    target_compile_definitions(${name} PRIVATE QT_NO_CAST_FROM_ASCII)
  endif()
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
endfunction()

# Remembers a folder's tests for talvix_collect_tests().
function(talvix_note_tests dir lib kind)
  if(EXISTS ${dir}/tests)
    set_property(GLOBAL APPEND PROPERTY TALVIX_TEST_FOLDERS "${dir}|${lib}|${kind}")
  endif()
endfunction()

function(talvix_add_library name)
  cmake_parse_arguments(ARG "SHARED" "" "DEPS;WINDOWS_DEPS;SUBFOLDERS" ${ARGN})
  set(kind STATIC)
  if(ARG_SHARED)
    # Shared, so that the program and the component libraries it loads use
    # one copy of the program-wide state (settings, log, dialogs).
    set(kind SHARED)
  endif()
  talvix_folder_sources(${CMAKE_CURRENT_SOURCE_DIR} sources)
  foreach(sub ${ARG_SUBFOLDERS})
    talvix_folder_sources(${CMAKE_CURRENT_SOURCE_DIR}/${sub} sub_sources)
    list(APPEND sources ${sub_sources})
  endforeach()
  add_library(${name} ${kind} ${sources})
  talvix_setup_target(${name})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  talvix_note_tests(${CMAKE_CURRENT_SOURCE_DIR} ${name} LOGIC)
  set(windows_dir ${CMAKE_CURRENT_SOURCE_DIR}/windows)
  if(EXISTS ${windows_dir})
    talvix_folder_sources(${windows_dir} windows_sources)
    add_library(${name}_windows ${kind} ${windows_sources})
    talvix_setup_target(${name}_windows)
    target_link_libraries(${name}_windows PUBLIC ${name} Qt6::Widgets Qt6::PrintSupport
                          ${ARG_WINDOWS_DEPS})
    talvix_note_tests(${windows_dir} ${name}_windows WINDOWS)
  endif()
  if(ARG_SHARED)
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
    if(TARGET ${name}_windows)
      set_target_properties(${name}_windows PROPERTIES
        LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
    endif()
  endif()
endfunction()

function(talvix_add_test name)
  cmake_parse_arguments(ARG "WINDOWS" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${TALVIX_WARNINGS})
  set(main talvix_testmain)
  if(ARG_WINDOWS)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    set(main talvix_testmain_windows Qt6::Test)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} ${main} talvix_testsupport GTest::gtest
                        GTest::gmock)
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
    list(GET parts 2 kind)
    set(windows "")
    if(kind STREQUAL "WINDOWS")
      set(windows WINDOWS)
    endif()
    file(GLOB tests CONFIGURE_DEPENDS ${dir}/tests/*_test.cpp)
    foreach(t ${tests})
      get_filename_component(base ${t} NAME_WE)
      talvix_add_test(${lib}_${base} SOURCES ${t} LIBS ${lib} ${windows})
    endforeach()
  endforeach()
endfunction()

# Programs go to <build>/bin, component libraries to <build>/lib/talvix: the
# component loader looks beside the program and in ../lib/talvix.
set(TALVIX_BIN_DIR ${PROJECT_BINARY_DIR}/bin)
set(TALVIX_COMPONENT_DIR ${PROJECT_BINARY_DIR}/lib/talvix)

#   talvix_add_component(<name> DEPS <libs...> [WINDOWS_DEPS <libs...>])
#       A component library (a Qt plugin) as lib<name>.so in the component
#       folder. Its logic builds the static library <name>_obj from the
#       folder's *.cpp files; a windows/ subfolder builds <name>_windows_obj
#       beside it, as talvix_add_library does. The plugin holds both; tests
#       in tests/ and windows/tests/ link the one of their folder.
function(talvix_add_component name)
  cmake_parse_arguments(ARG "" "" "DEPS;WINDOWS_DEPS" ${ARGN})
  talvix_folder_sources(${CMAKE_CURRENT_SOURCE_DIR} sources)
  add_library(${name}_obj STATIC ${sources})
  talvix_setup_target(${name}_obj)
  target_link_libraries(${name}_obj PUBLIC ${ARG_DEPS})
  talvix_note_tests(${CMAKE_CURRENT_SOURCE_DIR} ${name}_obj LOGIC)
  set(parts ${name}_obj)
  set(windows_dir ${CMAKE_CURRENT_SOURCE_DIR}/windows)
  if(EXISTS ${windows_dir})
    talvix_folder_sources(${windows_dir} windows_sources)
    add_library(${name}_windows_obj STATIC ${windows_sources})
    talvix_setup_target(${name}_windows_obj)
    target_link_libraries(${name}_windows_obj PUBLIC ${name}_obj Qt6::Widgets ${ARG_WINDOWS_DEPS})
    talvix_note_tests(${windows_dir} ${name}_windows_obj WINDOWS)
    list(APPEND parts ${name}_windows_obj)
  endif()
  add_library(${name} MODULE ${PROJECT_SOURCE_DIR}/cmake/component_entry.cpp)
  target_link_libraries(${name} PRIVATE -Wl,--whole-archive ${parts} -Wl,--no-whole-archive
                        ${ARG_DEPS} ${ARG_WINDOWS_DEPS})
  set_target_properties(${name} PROPERTIES PREFIX "lib" LIBRARY_OUTPUT_DIRECTORY ${TALVIX_COMPONENT_DIR})
  add_dependencies(talvix_components ${name})
endfunction()
