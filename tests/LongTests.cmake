# Read by CTest after it has listed the tests of bolmeris_tests (the
# project's CMakeLists.txt adds this file to the directory's
# TEST_INCLUDE_FILES after gtest_discover_tests).
#
# The tests below wait for another program's long work. On a machine whose
# every processor is busy it takes minutes: the first start of a fresh
# office profile alone takes about a minute even on a machine that is only
# moderately busy. They get CTest's hang limit above the test's own
# (testenv::kLimiteBlocco, 15 minutes) instead of the 60 seconds of the
# others, so that a slow machine makes them slow, never failed.

# The tests that hand a file the program wrote to LibreOffice and read back
# what it made of it. They also run one at a time: two office suites starting
# together on a busy machine only make each other slower.
set(office_tests
    EsportaTest.WorkbookReadsBackInTheSpreadsheetProgram
    Ean13Label.EveryCopyShowsInTheWordProcessor)
# The tests that configure or build a project with CMake.
set(build_tests
    Build.RefusesToConfigureWithoutTheSpreadsheetLibrary
    Build.RefusesAWriteResultDroppedOrTakenForABool
    LayerCheck.TheBuildStopsBeforeACoreFileThatIncludesAWidgetHeader
    LayerCheck.TheBuildStopsBeforeAWindowCompilesACoreHeaderWithABareWidgetHeader)

if(DEFINED bolmeris_tests_TESTS)
  foreach(test IN LISTS office_tests build_tests)
    list(FIND bolmeris_tests_TESTS "${test}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "tests/LongTests.cmake names ${test}, which bolmeris_tests does not have")
    endif()
  endforeach()
  set_tests_properties(${office_tests} ${build_tests} PROPERTIES TIMEOUT 1200)
  set_tests_properties(${office_tests} PROPERTIES RESOURCE_LOCK office)
endif()
