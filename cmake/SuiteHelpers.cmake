# Precompiled headers (off unless asked for): every translation unit of the suite parses the same
# Qt headers (and every test the same GoogleTest ones). Two headers are compiled once each and
# handed to all the targets that can take them (REUSE_FROM), since all are compiled with the same
# flags. They pay with clang, which loads only the part of a header a unit uses: the test build
# (./test.sh) compiles with clang and them, in a quarter of the processor time GCC took without.
# With GCC a unit loads the whole header (some 370 MB) and took as long as without, so the
# option stays off by default. Not for the fuzz build, which sets flags of its own on some
# libraries.
option(SUITE_PCH "Compile the Qt and GoogleTest headers once, as precompiled headers" OFF)
if(SUITE_PCH AND CCACHE_PROGRAM)
  # ccache takes a translation unit compiled with a precompiled header from the cache only when it
  # may ignore the header's fresh time stamps and the macros it was built with; said here, so that
  # a machine's own ccache settings need not.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})
endif()

# Headers most translation units include, standard library first. common/ is left out: it links
# neither Qt Widgets nor anything above it, and a header it does not include itself should not
# compile there by accident.
set(SUITE_PCH_HEADERS
  <algorithm> <array> <cmath> <cstdint> <functional> <memory> <optional> <string> <utility> <vector>
  <QApplication> <QByteArray> <QComboBox> <QCoreApplication> <QDate> <QDialog> <QDir> <QEvent> <QFile>
  <QFileInfo> <QFont> <QFontMetrics> <QHash> <QImage> <QKeyEvent> <QLabel> <QLineEdit> <QList> <QLocale>
  <QMouseEvent> <QObject> <QPainter> <QPointer> <QPushButton> <QScrollBar> <QString> <QStringList>
  <QTimer> <QWidget>)

if(SUITE_PCH)
  file(WRITE ${CMAKE_BINARY_DIR}/suite_pch.cpp "// The precompiled headers' own translation unit.\n")
  # The libraries' header, and the tests' one: the same, GoogleTest and the value printers every
  # test program includes first (tests/support/ValuePrinters.h). QTest stays out: it reads a macro
  # Qt sets to each test program's own build folder, which would make the header fit none but one.
  add_library(suite_pch OBJECT ${CMAKE_BINARY_DIR}/suite_pch.cpp)
  target_link_libraries(suite_pch PRIVATE Qt6::Widgets Qt6::PrintSupport)
  target_precompile_headers(suite_pch PRIVATE ${SUITE_PCH_HEADERS})
  if(SUITE_TESTS)
    add_library(suite_test_pch OBJECT ${CMAKE_BINARY_DIR}/suite_pch.cpp)
    target_link_libraries(suite_test_pch PRIVATE Qt6::Widgets Qt6::PrintSupport GTest::gtest)
    target_precompile_headers(suite_test_pch PRIVATE ${SUITE_PCH_HEADERS} <gtest/gtest.h>
                              ${CMAKE_SOURCE_DIR}/tests/support/ValuePrinters.h)
  endif()
endif()

# Unity builds (off unless asked for; ./test.sh asks): a test program's files are compiled sixteen
# at a time, as one translation unit, so that the GoogleTest, Qt and suite templates they all use
# are instantiated once for the sixteen instead of once for each. The three largest test programs
# took 94 s of processor time instead of 332 (eight at a time: 136; the whole program at once: 64),
# and a cold test build, eight at a time already, two fifths less in all. The price: a test file
# touched recompiles its whole batch (the grid keeper's tests: 21 s instead of 13; the whole
# program at once: 33). Files of one batch see each other, so a test file whose helpers bear the
# name of another file's, or that says `using namespace`, keeps all it declares in a namespace
# named after the file. The libraries stay out: their files' helpers would meet in the same way.
option(SUITE_UNITY "Compile each test program's files several to a translation unit" OFF)
set(SUITE_UNITY_BATCH 16 CACHE STRING "Test files to a translation unit in a unity build")

# suite_unity(target): the target is compiled in batches of SUITE_UNITY_BATCH files, where asked.
function(suite_unity target)
  if(SUITE_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${SUITE_UNITY_BATCH})
  endif()
endfunction()

# suite_precompiled(target [TESTS]): the target takes the suite's precompiled header (TESTS: the tests').
function(suite_precompiled target)
  cmake_parse_arguments(ARG "TESTS" "" "" ${ARGN})
  if(NOT SUITE_PCH)
    return()
  endif()
  if(ARG_TESTS)
    target_precompile_headers(${target} REUSE_FROM suite_test_pch)
  else()
    target_precompile_headers(${target} REUSE_FROM suite_pch)
  endif()
endfunction()

# suite_library(name folder [OPTIMIZED] DEPS ...): a static library of every .cpp in the folder (not
# recursive).
# OPTIMIZED: compiled at -O1 in the Debug build too. For the widget-free layers that every window
# test runs through at full size (a project holds 150,000 spare journal lines, made again at each
# start and read): unoptimized and under the address checker, making them took a quarter of the
# journal window tests' processor time. -O1 is the level the address checker is made for; the
# checks stay the same.
function(suite_library name)
  cmake_parse_arguments(ARG "OPTIMIZED" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(ARG_OPTIMIZED)
    # Not with the shared precompiled header, which was compiled unoptimized.
    target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O1>)
    set_property(GLOBAL APPEND PROPERTY SUITE_OPTIMIZED_LIBRARIES ${name})
  elseif(NOT name STREQUAL "common")
    suite_precompiled(${name})
  endif()
endfunction()

# suite_linked_libraries(out target...): the suite's libraries the targets link, directly or through
# another.
function(suite_linked_libraries out)
  set(found "")
  set(pending ${ARGN})
  while(pending)
    list(POP_FRONT pending library)
    if(TARGET ${library} AND NOT library MATCHES "::" AND NOT library IN_LIST found)
      list(APPEND found ${library})
      get_target_property(next ${library} INTERFACE_LINK_LIBRARIES)
      if(next)
        list(APPEND pending ${next})
      endif()
    endif()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Font scales the window tests run at besides the fonts' own size (tests/support/FontScaleSetting.h).
set(SUITE_FONT_SCALES 0.8 1.2 CACHE STRING "Font scales the window tests also run at")

# suite_test(name [QT_APP] [WINDOWS] [NO_LAYOUT] [SHARDS n] [COST s] DEPS ...): one GoogleTest program from every
# .cpp in the current folder.
# QT_APP: the program runs under a QApplication (tests/support/QtTestMain.cpp) instead of gtest's main,
# with a guard that fails a test which leaves a dialog or menu unanswered (tests/support/ModalGuard.h).
# QT_APP or WINDOWS: the program shows windows, and its tests run once more at each of
# SUITE_FONT_SCALES (named "<program>@font<scale>"), so that none depends on how large the
# machine's fonts turn out.
# NO_LAYOUT: a program under a QApplication whose results cannot depend on the fonts (it lays out
# no widget: files, printing in fonts of its own, the platform) runs at the fonts' own size only.
#
# The test list has one entry per program and font scale: gtest runs all the program's cases in
# one process and names each failed case in the entry's output. Starting a Qt application under
# the sanitizers costs about two seconds of processor time, which an entry per case paid over
# a thousand times. SHARDS n splits a long program's run into n entries ("<program>.<i>of<n>"),
# each running every n-th case (gtest's GTEST_TOTAL_SHARDS), so that the cores share it.
# GTEST_SHUFFLE=1 in the environment of ctest (or ./test.sh) runs the cases in a random order,
# whose seed each entry prints; GTEST_RANDOM_SEED=<seed> repeats one.
# COST s: about how many seconds one of the program's entries takes. A fresh build folder has no
# times of its own yet, and ctest starts the entries in the order they were declared: the longest
# ones then came last, and on two cores one core finished them alone while the other stood idle.
# Entries with a cost start first; after one run ctest orders by the times it measured.
function(suite_test name)
  cmake_parse_arguments(ARG "QT_APP;WINDOWS;NO_LAYOUT" "SHARDS;COST" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # Every case starts in the Western code page, whatever the one before it read: one object,
  # compiled once, that every program links.
  if(NOT TARGET suite_each_test)
    add_library(suite_each_test OBJECT ${CMAKE_SOURCE_DIR}/tests/support/CodePageEachTest.cpp)
    target_link_libraries(suite_each_test PUBLIC GTest::gtest platform)
    suite_precompiled(suite_each_test TESTS)
  endif()
  if(ARG_QT_APP)
    # The main and the guard, compiled once for every program that takes them (a score of
    # programs compiled each its own copy under the checkers).
    if(NOT TARGET suite_qt_test_main)
      add_library(suite_qt_test_main OBJECT ${CMAKE_SOURCE_DIR}/tests/support/QtTestMain.cpp
                  ${CMAKE_SOURCE_DIR}/tests/support/ModalGuard.cpp)
      target_link_libraries(suite_qt_test_main PUBLIC GTest::gtest Qt6::Widgets Qt6::PrintSupport controls platform)
      suite_precompiled(suite_qt_test_main TESTS)
      if(NOT SUITE_PCH)
        target_compile_options(suite_qt_test_main PRIVATE -include ${CMAKE_SOURCE_DIR}/tests/support/ValuePrinters.h)
      endif()
    endif()
    set(test_main suite_qt_test_main GTest::gtest Qt6::Widgets controls platform)
  else()
    set(test_main GTest::gtest GTest::gtest_main)
  endif()
  add_executable(${name} ${sources})
  suite_unity(${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} suite_each_test ${test_main} Qt6::Test platform)
  # The OPTIMIZED layers' objects are handed to the linker ahead of the test's own. Of the copies
  # of an inline function or template that several objects hold (a journal's lines made, grown,
  # compared), the linker keeps the first it meets: the test's unoptimized one, which every call,
  # the layers' own too, then took. Making the 150,000 spare lines of each project the journal
  # window tests open and read back ran through that copy, unoptimized and checked element by
  # element: with the layers' copy those tests took from a seventh to a quarter less processor time.
  get_property(optimized GLOBAL PROPERTY SUITE_OPTIMIZED_LIBRARIES)
  suite_linked_libraries(linked ${ARG_DEPS})
  foreach(library ${optimized})
    if(library IN_LIST linked)
      target_link_options(${name} PRIVATE $<TARGET_OBJECTS:${library}>)
    endif()
  endforeach()
  target_compile_definitions(${name} PRIVATE SUITE_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures")
  # Failed comparisons print amounts and Qt texts as text (tests/support/ValuePrinters.h); the
  # tests' precompiled header includes it where there is one.
  if(SUITE_PCH)
    # A program of common/ alone links no Qt Widgets; linking them here makes the header fit.
    target_link_libraries(${name} PRIVATE Qt6::Widgets Qt6::PrintSupport)
    suite_precompiled(${name} TESTS)
  else()
    target_compile_options(${name} PRIVATE -include ${CMAKE_SOURCE_DIR}/tests/support/ValuePrinters.h)
  endif()

  set(shards 1)
  if(ARG_SHARDS)
    set(shards ${ARG_SHARDS})
  endif()
  set(scales "")
  if((ARG_QT_APP OR ARG_WINDOWS) AND NOT ARG_NO_LAYOUT)
    list(APPEND scales ${SUITE_FONT_SCALES})
  endif()
  foreach(scale "" ${scales})
    foreach(shard RANGE 1 ${shards})
      set(test ${name})
      set(environment "QT_QPA_PLATFORM=offscreen")
      set(labels "")
      if(shards GREATER 1)
        math(EXPR index "${shard} - 1")
        string(APPEND test ".${shard}of${shards}")
        list(APPEND environment GTEST_TOTAL_SHARDS=${shards} GTEST_SHARD_INDEX=${index})
      endif()
      if(scale STREQUAL "")
        set(modification "SUITE_FONT_SCALE=unset:")
      else()
        string(APPEND test "@font${scale}")
        set(modification "SUITE_FONT_SCALE=set:${scale}")
        set(labels font-scale)
      endif()
      add_test(NAME ${test} COMMAND ${name})
      set_tests_properties(${test} PROPERTIES ENVIRONMENT "${environment}"
                           ENVIRONMENT_MODIFICATION "${modification}" LABELS "${labels}")
      if(ARG_COST)
        set_tests_properties(${test} PROPERTIES COST ${ARG_COST})
      endif()
    endforeach()
  endforeach()
endfunction()
