include(GoogleTest)

# huevane_add_gtest(<name> SOURCES <files...> LIBS <targets...> [ENVIRONMENT <VAR=value...>] [GUI]
#                   [TEST_PREFIX <prefix>])  (a prefix tells apart one source built twice)
# One GoogleTest executable; its cases are listed to ctest when the tests run,
# so building never needs a display. GUI tests get a main with a QApplication on
# the offscreen platform and dialogs that tests answer beforehand.
function(huevane_add_gtest name)
  cmake_parse_arguments(ARG "GUI" "TEST_PREFIX" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} huevane_gui_test_main GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  endif()
  huevane_discover_gtests(${name} "${ARG_TEST_PREFIX}" ${ARG_GUI} ${ARG_ENVIRONMENT})
endfunction()

# huevane_discover_gtests(<target> <prefix> <gui> [VAR=value...])
# Lists the cases of a test executable to ctest once more, under `prefix` and with an
# environment of their own (one executable run under several screens, say).
function(huevane_discover_gtests name prefix gui)
  set(environment ${ARGN})
  # Window tests run offscreen unless they name a platform (with options) themselves.
  if(gui AND NOT environment MATCHES "(^|;)QT_QPA_PLATFORM=")
    list(APPEND environment QT_QPA_PLATFORM=offscreen)
  endif()
  string(MAKE_C_IDENTIFIER "${name}_${prefix}_TESTS" list)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 30
    TEST_PREFIX "${prefix}"
    TEST_LIST ${list})
  # The environment is set once the cases are known, by a file ctest reads after the
  # list: handed through gtest_discover_tests' PROPERTIES, a list keeps only its first
  # entry.
  if(environment)
    set(file "${CMAKE_CURRENT_BINARY_DIR}/${list}_environment.cmake")
    file(WRITE "${file}" "if(${list})\n  set_tests_properties(\${${list}} PROPERTIES ENVIRONMENT \"${environment}\")\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${file}")
  endif()
endfunction()
