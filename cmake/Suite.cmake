# Build conventions shared by every module of the suite.

# Text inside the programs is Shift-JIS: sources are UTF-8 and every literal is
# compiled to code page 932.
add_compile_options(-fexec-charset=CP932 -Wall -Wextra -Werror)
# GCC 12 reports false overlaps inside std::string at -O2 (-Wrestrict).
add_compile_options(-Wno-restrict)

# The optimised build compiles at -O2, as Debian builds its packages: -O3's
# extra inlining and vectorising cost about a seventh more compile time for
# no measured gain in the engine.
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

if(SUITE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  # Line tables and function names are all a sanitizer report needs; full
  # debug information of every test program takes gigabytes of disk.
  add_compile_options(-g1)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined)
endif()

# mold links a sanitized test program in a fraction of the default linker's
# time, and links are a large part of a build of many test programs.
find_program(SUITE_MOLD mold)
if(SUITE_MOLD)
  add_link_options(-fuse-ld=mold)
elseif(SUITE_SANITIZE)
  # The sanitizers' tables of source places are pointers, each relocated at
  # load: packed, their relocations take a small fraction of the room. (The
  # mold of Debian 12 packs them without the C library's version mark that
  # the loader demands, so a build with mold leaves them unpacked.)
  add_link_options(-Wl,-z,pack-relative-relocs)
endif()

# Each target's sources compile in batches of one translation unit (unity
# build): the standard, GoogleTest and Qt headers are parsed once a batch
# instead of once a file, which is most of a build's time.
option(SUITE_UNITY "Compile each target's sources in batches" ON)
if(SUITE_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)
  # A class of a source file with members of its own file-local types is
  # sound; the warning is meant for headers, which every batched source is.
  add_compile_options(-Wno-subobject-linkage)
endif()
# Targets compiled file by file: dict_equiv's objects are linked one by one
# into programs without the engine that implements its generation calls.
set(SUITE_UNITY_SEPARATE dict_equiv)

# suite_unity_check(name): compiles a target of that list file by file.
function(suite_unity_check name)
  if(name IN_LIST SUITE_UNITY_SEPARATE)
    set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
  endif()
endfunction()

# Libraries the sanitized build compiles at -O1, where the sanitizers still
# check every access: at -O0 the tests spend much of their time in them.
# editor_sentbuf: each sentence buffer fills its arrays of the largest
# sentence element by element (a third of the editor tests' time under the
# sanitizers).
set(SUITE_SANITIZE_OPTIMISED editor_sentbuf)

# A build for the fuzzer (scripts/fuzz.sh): every block of every program
# reports its edges to AFL++, whose runtime each program links.
option(SUITE_FUZZ "Instrument the build for AFL++ and build the fuzzers" OFF)
if(SUITE_FUZZ)
  set(SUITE_AFL_DIR /usr/lib/afl CACHE PATH "AFL++'s runtime objects")
  add_library(suite_fuzz_edges STATIC ${PROJECT_SOURCE_DIR}/fuzz/edges.cpp)
  target_link_libraries(suite_fuzz_edges PUBLIC ${SUITE_AFL_DIR}/afl-compiler-rt.o)
  add_compile_options(-fsanitize-coverage=trace-pc)
  link_libraries(suite_fuzz_edges)
endif()

# The staged program folder: bin/ (programs), sys/ (engine data), common/
# (shared data); work/ is made by the programs at start.
set(SUITE_STAGE_DIR ${CMAKE_BINARY_DIR}/stage CACHE INTERNAL "")
file(MAKE_DIRECTORY ${SUITE_STAGE_DIR}/bin ${SUITE_STAGE_DIR}/sys ${SUITE_STAGE_DIR}/common)

# suite_library(name SOURCES ... [DEPS ...]): one static library of a module.
function(suite_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  suite_unity_check(${name})
  if(SUITE_SANITIZE AND name IN_LIST SUITE_SANITIZE_OPTIMISED)
    target_compile_options(${name} PRIVATE -O1)
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_DEPS})
endfunction()

# suite_program(name SOURCES ... [DEPS ...]): a program staged in bin/.
function(suite_program name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  suite_unity_check(${name})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_DEPS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SUITE_STAGE_DIR}/bin)
endfunction()

# suite_tool(name SOURCES ... [DEPS ...]): a build tool (table and dictionary
# compilers), kept out of the program folder in build/tools/.
set(SUITE_TOOLS_DIR ${CMAKE_BINARY_DIR}/tools/bin CACHE INTERNAL "")
function(suite_tool name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  suite_unity_check(${name})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_DEPS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SUITE_TOOLS_DIR})
  # A build that takes its compiled data from another (SUITE_DATA_FROM) needs
  # only the tools its tests run, which depend on them.
  if(SUITE_DATA_FROM)
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
endfunction()

# A test's or fuzz replay's own code is compiled cheaply: the libraries it
# tests keep the build's level and checks. GoogleTest's macros optimised were
# most of a release build's compile time, and undefined-behaviour checks of
# the macros' expansions most of a sanitized one's.
function(suite_test_code_options name)
  if(CMAKE_BUILD_TYPE STREQUAL "Release")
    target_compile_options(${name} PRIVATE -O0)
  endif()
  if(SUITE_SANITIZE)
    target_compile_options(${name} PRIVATE -fno-sanitize=undefined)
  endif()
endfunction()

# GoogleTest's header is most of what a test program's batch parses: it is
# compiled once (SUITE_PCH) and every test program reuses it. The header's
# compile must match the tests' own in every flag the compiler checks, so all
# test code is position-independent (as the Qt programs' must be). ccache
# does not cache a compile that reads a precompiled header unless told to be
# sloppy about it, so a build through ccache parses the header as before.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(_suite_pch_default OFF)
else()
  set(_suite_pch_default ON)
endif()
option(SUITE_PCH "Share one precompiled GoogleTest header among the tests" ${_suite_pch_default})

# suite_test_flags(name): the compile flags of a test program's own code.
function(suite_test_flags name)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  # Tables of test cases holding vectors draw GCC 12's false uninitialised and
  # use-after-free reports at -O2; the tests run under the sanitizers, which
  # find the real ones.
  target_compile_options(${name} PRIVATE -Wno-maybe-uninitialized -Wno-use-after-free -fPIC)
  suite_test_code_options(${name})
  target_compile_definitions(${name} PRIVATE SUITE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    SUITE_STAGE_DIR="${SUITE_STAGE_DIR}" SUITE_TOOLS_DIR="${SUITE_TOOLS_DIR}")
endfunction()

# suite_test_pch(name): the test program reuses the shared GoogleTest header,
# made by a library of nothing else the first time.
function(suite_test_pch name)
  if(NOT TARGET suite_test_pch)
    set(source ${CMAKE_BINARY_DIR}/suite_test_pch.cpp)
    file(WRITE ${source} "// The compile that makes the tests' shared GoogleTest header.\n")
    add_library(suite_test_pch STATIC ${source})
    target_link_libraries(suite_test_pch PRIVATE GTest::gtest)
    target_precompile_headers(suite_test_pch PRIVATE <gtest/gtest.h>)
    suite_test_flags(suite_test_pch)
  endif()
  target_precompile_headers(${name} REUSE_FROM suite_test_pch)
endfunction()

# The longest tests' times (test_costs.txt): CTest starts the costliest
# tests first, so that none of them is left running alone on one core at the
# end. Without the times (a fresh build has no earlier run's) it would run
# them in the order they are defined.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/test_costs.txt _suite_test_costs REGEX "^[a-z]")
# suite_test_cost(name): the test's time from that list, when it is listed.
function(suite_test_cost name)
  foreach(line IN LISTS _suite_test_costs)
    if(line MATCHES "^${name} +([0-9]+)$")
      set_tests_properties(${name} PROPERTIES COST ${CMAKE_MATCH_1})
    endif()
  endforeach()
endfunction()

# suite_test(name SOURCES ... [DEPS ...]): a GoogleTest executable, one CTest
# test that runs all its cases in one process: a sanitized process costs a
# large fixed start and exit, which per-case processes would pay thousands of
# times. A failing case is named in the output; --gtest_filter runs one alone.
function(suite_test name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  suite_unity_check(${name})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  suite_test_flags(${name})
  if(SUITE_PCH)
    suite_test_pch(${name})
  endif()
  # Each test program has a desktop of its own in the build (window slots,
  # registered messages, the front window, the clipboard), never the user's,
  # so that test programs run at once never see each other's front window or
  # clipboard; tests of the desktop itself make their own.
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "SUITE_STAGE_DIR=${SUITE_STAGE_DIR}"
    ENVIRONMENT_MODIFICATION "SUITE_DESKTOP=set:${CMAKE_BINARY_DIR}/desktop/${name}")
  suite_test_cost(${name})
endfunction()

# suite_test_alone(name): the test runs with no other test beside it (its
# cases time other processes or compare memory), and is labelled "alone" so
# that a run beside other work (scripts/test.sh) can leave it for later.
function(suite_test_alone name)
  set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
  set_property(TEST ${name} APPEND PROPERTY LABELS alone)
endfunction()

# The benchmarks are part of a full build unless SUITE_BENCH_IN_ALL is off;
# target "benches" builds them all either way.
option(SUITE_BENCH_IN_ALL "Build the benchmarks with everything else" ON)

# suite_bench(name SOURCES ... [DEPS ...]): a benchmark program that prints figures.
function(suite_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  if(NOT SUITE_BENCH_IN_ALL)
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
  add_dependencies(benches ${name})
  suite_unity_check(${name})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_DEPS})
endfunction()

# suite_stage_copy(file dir what): copies a data file of this folder into the
# staged folder dir as it is, again whenever it changes.
function(suite_stage_copy file dir what)
  add_custom_command(OUTPUT ${dir}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${file} ${dir}/${file}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${file}
    COMMENT "Staging ${what}")
endfunction()

# suite_add_subdirs(): adds every immediate sub-folder that has a CMakeLists.txt,
# so that the parts of a module build independently of each other.
macro(suite_add_subdirs)
  file(GLOB _suite_subdirs LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _suite_subdirs)
  foreach(_d IN LISTS _suite_subdirs)
    if(IS_DIRECTORY ${_d} AND EXISTS ${_d}/CMakeLists.txt)
      add_subdirectory(${_d})
    endif()
  endforeach()
endmacro()

# MeCab with its IPA dictionary (UTF-8), the Japanese analysis of the
# Japanese-to-English translator and of the example search keys: link
# suite_mecab; SUITE_MECAB_DIC names the dictionary folder.
find_library(SUITE_MECAB_LIB mecab REQUIRED)
find_path(SUITE_MECAB_INCLUDE mecab.h REQUIRED)
set(SUITE_MECAB_DIC /var/lib/mecab/dic/ipadic-utf8 CACHE PATH "MeCab's IPA dictionary (UTF-8)")
if(NOT EXISTS ${SUITE_MECAB_DIC}/sys.dic)
  message(FATAL_ERROR "The Japanese analysis needs MeCab's IPA dictionary in ${SUITE_MECAB_DIC}: install the "
                      "Debian packages libmecab-dev and mecab-ipadic-utf8.")
endif()
add_library(suite_mecab INTERFACE)
target_link_libraries(suite_mecab INTERFACE ${SUITE_MECAB_LIB})
target_include_directories(suite_mecab INTERFACE ${SUITE_MECAB_INCLUDE})
target_compile_definitions(suite_mecab INTERFACE SUITE_MECAB_DIC="${SUITE_MECAB_DIC}")
