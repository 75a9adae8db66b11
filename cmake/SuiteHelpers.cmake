# suite_library(name folder DEPS ...): a static library of every .cpp in the folder (not recursive).
function(suite_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# Font scales the window tests run at besides the fonts' own size (tests/support/FontScaleSetting.h).
set(SUITE_FONT_SCALES 0.8 1.2 CACHE STRING "Font scales the window tests also run at")

# suite_test(name [QT_APP] [WINDOWS] DEPS ...): one GoogleTest program from every .cpp in the current folder.
# QT_APP: the program runs under a QApplication (tests/support/QtTestMain.cpp) instead of gtest's main,
# with a guard that fails a test which leaves a dialog or menu unanswered (tests/support/ModalGuard.h).
# QT_APP or WINDOWS: the program shows windows, and its tests run once more at each of
# SUITE_FONT_SCALES (named "<test>@font<scale>"), so that none depends on how large the
# machine's fonts turn out.
function(suite_test name)
  cmake_parse_arguments(ARG "QT_APP;WINDOWS" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(ARG_QT_APP)
    list(APPEND sources ${CMAKE_SOURCE_DIR}/tests/support/QtTestMain.cpp ${CMAKE_SOURCE_DIR}/tests/support/ModalGuard.cpp)
    set(test_main GTest::gtest Qt6::Widgets controls platform)
  else()
    set(test_main GTest::gtest GTest::gtest_main)
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} ${test_main} Qt6::Test)
  target_compile_definitions(${name} PRIVATE SUITE_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures")
  # Failed comparisons print amounts and Qt texts as text (tests/support/ValuePrinters.h).
  target_compile_options(${name} PRIVATE -include ${CMAKE_SOURCE_DIR}/tests/support/ValuePrinters.h)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(ARG_QT_APP OR ARG_WINDOWS)
    foreach(scale ${SUITE_FONT_SCALES})
      gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_SUFFIX "@font${scale}"
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                   ENVIRONMENT_MODIFICATION "SUITE_FONT_SCALE=set:${scale}"
                   LABELS font-scale)
    endforeach()
  endif()
endfunction()
