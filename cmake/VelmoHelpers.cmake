# Shared build helpers: every layer library and test goes through these so
# that they all get the same flags and link set.
#
# No precompiled headers: with debug information on, a precompiled header of
# even a few Qt headers is over 100 MB, and every file that loads it emits its
# debug information again; the whole build took about 1.7 times the CPU time
# it takes without one, and its object files could not be shared through
# ccache between work trees. Every file includes what it uses.

set(VELMO_QT_LIBS Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Network Qt5::Sql Qt5::Xml)

# Linking: gold where the compiler can use it (it comes with binutils). Every
# object carries debug information, and gold links the same program in about
# half the processor time of the default linker; the suites are some hundred
# programs.
option(VELMO_GOLD_LINKER "Link with gold when the toolchain has it" ON)
if(VELMO_GOLD_LINKER AND NOT DEFINED VELMO_HAVE_GOLD)
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=gold)
  check_cxx_source_compiles("int main() { return 0; }" VELMO_HAVE_GOLD)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
endif()
if(VELMO_GOLD_LINKER AND VELMO_HAVE_GOLD)
  add_link_options(-fuse-ld=gold)
endif()

# Test code (the suites and their support libraries) is compiled lighter than
# the program: -O1 and no debug information of its own, and a suite is linked
# without the debug information of the libraries it links (most of its link
# time and of its size). The libraries keep their build type's flags, so the
# suites test the code the program runs. VELMO_TEST_DEBUG_INFO=ON builds the
# suites with full debug information, for debugging one.
option(VELMO_TEST_DEBUG_INFO "Build the test suites with debug information" OFF)
function(velmo_test_code target)
  if(VELMO_TEST_DEBUG_INFO)
    return()
  endif()
  target_compile_options(${target} PRIVATE -O1 -g0)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_link_options(${target} PRIVATE LINKER:--strip-debug)
  endif()
endfunction()

# Unity builds: a layer library is compiled in batches of VELMO_UNITY_BATCH
# sources, each batch parsing the Qt, standard and shared headers once; that
# parsing, and the debug information of every type it declares, is most of a
# file's compile time. The names a file keeps to itself (anonymous namespace,
# static) must therefore be unique within its library, and a file-scope
# `using namespace` reaches the files after it in its batch. A file that keeps
# a helper many files of its library define alike is compiled alone: a free
# tr() of its own translation context (`QString tr(const char *...)`), a form
# setter (`template <class Form> std::function...`) or a request body
# (`Json::Value robotBody(...)`), each at the start of a line; so is every
# file of a library built with NO_UNITY. 0 builds every file alone.
set(VELMO_UNITY_BATCH 8 CACHE STRING "Sources per unity batch of a layer library (0: none)")

# velmo_library(<name> SOURCES ... [DEPENDS ...] [HOOKS <symbol>] [NO_UNITY])
# DEPENDS names only libraries of lower layers (scripts/check_layers.sh
# checks it). HOOKS names an extern "C" symbol of the file that installs the
# layer's hooks into the layers below: every program or suite that links the
# library also links that file, so the hooks are in place before main().
function(velmo_library name)
  cmake_parse_arguments(ARG "NO_UNITY" "HOOKS" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  if(VELMO_UNITY_BATCH GREATER 0 AND NOT ARG_NO_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VELMO_UNITY_BATCH})
    foreach(src IN LISTS ARG_SOURCES)
      get_filename_component(path ${src} ABSOLUTE)
      # Generated sources (parser, scanner, resources) are compiled alone:
      # they do not exist yet when a fresh tree is configured.
      string(FIND "${path}" "${CMAKE_BINARY_DIR}/" inBuild)
      if(path MATCHES "\\.cpp$" AND (inBuild EQUAL 0 OR NOT EXISTS ${path}))
        set_source_files_properties(${path} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      elseif(path MATCHES "\\.cpp$")
        file(STRINGS ${path} helper
             REGEX "^(QString tr\\(const char|template <class Form> std::function|Json::Value robotBody\\()")
        if(helper)
          set_source_files_properties(${path} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
      endif()
    endforeach()
  endif()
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
  velmo_test_code(${name})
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
