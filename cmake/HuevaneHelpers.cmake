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
    list(APPEND ARG_ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 30
    TEST_PREFIX "${ARG_TEST_PREFIX}"
    PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
endfunction()
