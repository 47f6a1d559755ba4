# tonalux_add_test(NAME [GUI] SOURCES... LIBS ...): one GoogleTest executable of a
# layer, every test case registered with ctest. GUI gives the run one
# QGuiApplication on the offscreen platform (Qt comes with the toolkit).
#
# The test environment comes in through env(1) as the tests' launcher: the
# ENVIRONMENT property of discovered tests keeps only the first of several values.
set(TONALUX_TEST_LAUNCHER
  /usr/bin/env
  QT_QPA_PLATFORM=offscreen
  SDL_AUDIODRIVER=dummy
  LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp
  TONALUX_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data)

function(tonalux_add_test name)
  cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS" ${ARGN})
  if(T_GUI)
    list(APPEND T_LIBS tonalux_gui_test_environment)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  # The tests' own code is built without optimisation, whatever the build
  # type: it compiles many times faster, and the code under test keeps its flags.
  target_compile_options(${name} PRIVATE -O0)
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${TONALUX_TEST_LAUNCHER}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60)
endfunction()
