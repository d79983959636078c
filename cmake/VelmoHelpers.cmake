# Shared build helpers: every layer library and test goes through these so
# that they all get the same flags, precompiled Qt headers and link set.

set(VELMO_QT_LIBS Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Network Qt5::Sql Qt5::Xml)

# A tiny library whose only job is to own the precompiled Qt headers; every
# other target reuses its PCH so the Qt headers are parsed once per build.
add_library(velmo_pch STATIC ${CMAKE_CURRENT_LIST_DIR}/pch_dummy.cpp)
target_link_libraries(velmo_pch PUBLIC ${VELMO_QT_LIBS} Qt5::Test PkgConfig::JSONCPP)
target_precompile_headers(velmo_pch PRIVATE
  <QtCore/QtCore> <QtGui/QtGui> <QtWidgets/QtWidgets> <QtNetwork/QtNetwork>
  <QtSql/QtSql> <json/json.h> <functional> <memory> <vector>)
set_target_properties(velmo_pch PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

# velmo_library(<name> SOURCES ... [DEPENDS ...])
function(velmo_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${VELMO_QT_LIBS} Qt5::Test PkgConfig::JSONCPP ${ARG_DEPENDS})
  target_precompile_headers(${name} REUSE_FROM velmo_pch)
  # The layers call each other both ways (the robot object shows toasts, the
  # toast writes log rows, ...): let the linker see the cycle often enough.
  set_property(TARGET ${name} PROPERTY LINK_INTERFACE_MULTIPLICITY 6)
endfunction()

# velmo_test(<name> SOURCES ... LIBS ...)
# Registers a Qt Test executable with CTest; each test runs offscreen with its
# own scratch device root so nothing outside the build tree is touched.
function(velmo_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} velmo_testsupport ${VELMO_QT_LIBS} Qt5::Test PkgConfig::JSONCPP)
  target_precompile_headers(${name} REUSE_FROM velmo_pch)
  set(root ${CMAKE_BINARY_DIR}/scratch/${name})
  add_test(NAME ${name} COMMAND ${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VELMO_ROOT=${root};VELMO_TEST_SCRATCH=${root}")
endfunction()
