# Shared build helpers: every layer library and test goes through these so
# that they all get the same flags and link set.
#
# No precompiled headers: with debug information on, a precompiled header of
# even a few Qt headers is over 100 MB, and every file that loads it emits its
# debug information again; the whole build took about 1.7 times the CPU time
# it takes without one, and its object files could not be shared through
# ccache between work trees. Every file includes what it uses.

set(VELMO_QT_LIBS Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Network Qt5::Sql Qt5::Xml)

# velmo_library(<name> SOURCES ... [DEPENDS ...] [HOOKS <symbol>])
# DEPENDS names only libraries of lower layers (scripts/check_layers.sh
# checks it). HOOKS names an extern "C" symbol of the file that installs the
# layer's hooks into the layers below: every program or suite that links the
# library also links that file, so the hooks are in place before main().
function(velmo_library name)
  cmake_parse_arguments(ARG "" "HOOKS" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${VELMO_QT_LIBS} PkgConfig::JSONCPP ${ARG_DEPENDS})
  if(ARG_HOOKS)
    target_link_options(${name} INTERFACE "LINKER:--undefined=${ARG_HOOKS}")
  endif()
endfunction()

# velmo_test(<name> SOURCES ... LIBS ...)
# Registers a Qt Test executable with CTest; each test runs offscreen with its
# own scratch device root so nothing outside the build tree is touched.
function(velmo_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} velmo_testsupport ${VELMO_QT_LIBS} Qt5::Test PkgConfig::JSONCPP)
  set(root ${CMAKE_BINARY_DIR}/scratch/${name})
  add_test(NAME ${name} COMMAND ${name})
  # Each suite's simulators listen on a loopback address of their own, so a
  # link of another suite running at the same time, still retrying a port
  # its simulator has given up, can never reach this suite's simulator.
  get_property(count GLOBAL PROPERTY VELMO_TEST_COUNT)
  if(NOT count)
    set(count 0)
  endif()
  math(EXPR count "${count} + 1")
  set_property(GLOBAL PROPERTY VELMO_TEST_COUNT ${count})
  string(MD5 tree "${CMAKE_BINARY_DIR}")
  string(SUBSTRING "${tree}" 0 2 tree)
  math(EXPR tree "(0x${tree} % 250) + 1")
  math(EXPR high "${count} / 250")
  math(EXPR low "(${count} % 250) + 1")
  set(address "127.${tree}.${high}.${low}")
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VELMO_ROOT=${root};VELMO_TEST_SCRATCH=${root};VELMO_SIM_ADDRESS=${address}")
endfunction()
