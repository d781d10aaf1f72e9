# Build speed only; nothing here changes what the program does.
# - ccache, set up so that a fresh clone on the same machine (CI) hits the cache even with
#   precompiled headers: ccache cannot see __TIME__/__DATE__ or #defines through a PCH, and a
#   fresh clone's headers are all newly written, hence the sloppiness below. The scripts set
#   CCACHE_BASEDIR to the source root so that paths do not enter the hash. Depend mode: a
#   result is keyed on the bytes of every header the compiler read (its -MD list), never on
#   preprocessed text. Preprocessed text drops comments, so a precompiled header built from a
#   header that differed only there could come back; gcc then finds that header's bytes
#   unlike the ones it stamped as included once, includes it again on top of the PCH, and the
#   build fails with redefinitions.
# - lld where the compiler can use it: links the big test and client executables several
#   times faster than GNU ld.
# - client_precompile_headers(): one precompiled header of the heavy common headers.
option(CLIENT_PCH "Precompile the heavy common headers of the game and its tests" ON)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime" CCACHE_DEPEND=1
      ${CCACHE_PROGRAM})
endif()

include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld CLIENT_HAVE_LLD)
if(CLIENT_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# clang stamps the PCH with its inputs' modification times, which differ in every fresh
# clone; without the stamp the PCH (and every object built on it) comes out of the cache.
if(CLIENT_PCH AND CCACHE_PROGRAM AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# The headers nearly every game file includes, and the slowest to parse. Only our platform
# layer's and outside libraries' interface headers: each is self-contained and guarded, so
# seeing it early changes nothing in the files that include it themselves. Named through the
# include path, not by absolute path: the generated header then reads the same in every
# clone, and so does the cache's key of everything built on it.
set(CLIENT_PCH_HEADERS
  <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <string>
  <string_view> <tuple> <utility> <vector>
  <fmt/format.h>
  <platform/log/Log.h> <platform/task/Task.h> <platform/object/GameObject.h> <platform/data/Json.h>)
set(CLIENT_TEST_PCH_HEADERS <gtest/gtest.h> <gmock/gmock.h>)

# client_precompile_headers(target [TESTS]): the common headers (and GoogleTest's with TESTS)
# as the target's precompiled header.
function(client_precompile_headers target)
  if(NOT CLIENT_PCH)
    return()
  endif()
  set(headers ${CLIENT_PCH_HEADERS})
  if("TESTS" IN_LIST ARGN)
    list(APPEND headers ${CLIENT_TEST_PCH_HEADERS})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# Thin static archives: an archive names its objects instead of holding a second copy of
# each (over 2 GB for the game library of a sanitizer build). GNU ar and llvm-ar both take
# the T modifier, and lld and GNU ld both read the result.
if(CMAKE_AR MATCHES "(^|/)(llvm-)?ar(-[0-9]+)?$")
  set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endif()
