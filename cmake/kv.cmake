# Marks the files of KV_UNITY_ALONE among SRCS to be compiled on their own.
function(kv_unity_alone)
  foreach(f IN LISTS ARGN)
    file(RELATIVE_PATH r ${PROJECT_SOURCE_DIR} ${f})
    if(r IN_LIST KV_UNITY_ALONE)
      set_source_files_properties(${f} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# kv_library(NAME [RECURSE] [DEPS ...]): one static library from the .cpp files of a folder;
# with RECURSE also from its subfolders (a library split into folders by concern).
function(kv_library name)
  cmake_parse_arguments(A "RECURSE" "" "DEPS" ${ARGN})
  if(A_RECURSE)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    kv_unity_alone(${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${A_DEPS})
    # Every library is in the one-definition check (tests/layers).
    set_property(GLOBAL APPEND PROPERTY KV_LIBRARIES ${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${A_DEPS})
  endif()
endfunction()

# Where the loopback test servers keep their state and their connection files (NAME.env).
set(KV_TEST_SERVERS_DIR ${PROJECT_BINARY_DIR}/test-servers)

# kv_server_fixture(NAME SCRIPT): a CTest fixture that starts a loopback server with
# "SCRIPT start DIR" before the tests that need it and stops it with "SCRIPT stop DIR" after.
function(kv_server_fixture name script)
  add_test(NAME fixture_${name}_start COMMAND ${script} start ${KV_TEST_SERVERS_DIR}/${name})
  add_test(NAME fixture_${name}_stop COMMAND ${script} stop ${KV_TEST_SERVERS_DIR}/${name})
  set_tests_properties(fixture_${name}_start PROPERTIES FIXTURES_SETUP ${name} TIMEOUT 120)
  set_tests_properties(fixture_${name}_stop PROPERTIES FIXTURES_CLEANUP ${name})
endfunction()

# kv_test(NAME [RECURSE] [DEPS ...] [ENV ...] [LABELS ...] [FIXTURES ...]): one GoogleTest
# executable from the .cpp files of a tests folder (with RECURSE, and of its subfolders); every
# test case becomes a CTest test. FIXTURES names server
# fixtures (kv_server_fixture); the tests find them through KV_TEST_SERVERS_DIR/NAME.
function(kv_test name)
  cmake_parse_arguments(A "RECURSE" "" "DEPS;ENV;LABELS;FIXTURES" ${ARGN})
  if(A_RECURSE)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs} ${PROJECT_SOURCE_DIR}/cmake/test_env.cpp)
  kv_unity_alone(${srcs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_options(${name} PRIVATE ${KV_TEST_OPTIMIZE})
  list(JOIN A_ENV "|" extra_env)
  target_compile_definitions(${name} PRIVATE KV_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    KV_TEST_SERVERS_DIR="${KV_TEST_SERVERS_DIR}" KV_TEST_ENV="${extra_env}")
  # The environment is compiled in (cmake/test_env.cpp): discovered tests lose list-valued
  # ENVIRONMENT properties.
  set(props TIMEOUT 180)
  if(A_LABELS)
    list(APPEND props LABELS "${A_LABELS}")
  endif()
  # The loopback FTP server serves one client at a time reliably: its tests take turns.
  if("ftp" IN_LIST A_FIXTURES)
    list(APPEND props RESOURCE_LOCK ftp)
  endif()
  list(LENGTH A_FIXTURES nfixtures)
  if(nfixtures EQUAL 1)
    list(APPEND props FIXTURES_REQUIRED ${A_FIXTURES})
  elseif(nfixtures GREATER 1)
    # Discovered tests take one fixture name only: a group fixture whose setup and cleanup
    # require the servers keeps them running until the group's tests are done.
    list(JOIN A_FIXTURES "_" group)
    if(NOT TEST fixture_${group}_start)
      add_test(NAME fixture_${group}_start COMMAND ${CMAKE_COMMAND} -E true)
      add_test(NAME fixture_${group}_stop COMMAND ${CMAKE_COMMAND} -E true)
      set_tests_properties(fixture_${group}_start PROPERTIES FIXTURES_SETUP ${group}
        FIXTURES_REQUIRED "${A_FIXTURES}")
      set_tests_properties(fixture_${group}_stop PROPERTIES FIXTURES_CLEANUP ${group}
        FIXTURES_REQUIRED "${A_FIXTURES}")
    endif()
    list(APPEND props FIXTURES_REQUIRED ${group})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
endfunction()

# kv_soname(VAR NAME...): in VAR, the soname of the shared library find_library finds by the
# NAMEs: the name a library opened on first use (platform/rtl/BibliotekaNaZadanie.h) is
# opened by, the ABI its headers describe.
function(kv_soname var)
  find_library(KV_BIBLIOTEKA_${var} NAMES ${ARGN} REQUIRED)
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${KV_BIBLIOTEKA_${var}} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "SONAME +([^ \n]+)")
    message(FATAL_ERROR "${KV_BIBLIOTEKA_${var}}: no soname")
  endif()
  set(${var} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# kv_qt_program(TARGET): a program with Qt's widgets names libc, libstdc++, Qt Core, Gui and
# Widgets first among its libraries. The dynamic loader looks each symbol the libraries bind at
# start (about 12 000) up in the libraries in the order the program names them, and those five
# define nearly all of them: 1.4 M fewer instructions at each start than with ICU, Qt Print
# Support and the others before them.
function(kv_qt_program target)
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)  # the targets are the folder's own
    target_link_options(${target} BEFORE PRIVATE LINKER:--push-state,--no-as-needed -l:libc.so.6 -lstdc++ -lm
      $<TARGET_LINKER_FILE:Qt6::Core> $<TARGET_LINKER_FILE:Qt6::Gui> $<TARGET_LINKER_FILE:Qt6::Widgets>
      LINKER:--pop-state)
  endif()
endfunction()
