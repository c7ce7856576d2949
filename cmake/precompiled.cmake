# Precompiled headers: the standard library headers the sources use most (and GoogleTest's, for
# the test programs) are parsed once into a precompiled header that every batched library and
# test program reuses, instead of once per batch or lone file. Each header is made by a carrier
# target of its own; GCC takes a precompiled header only where the code-generation flags match
# and every macro defined when it was made is defined alike, so the carriers define nothing
# beyond what every user defines (GoogleTest's GTEST_HAS_PTHREAD for the tests' one) and every
# object is position-independent, as Qt requires of the code that uses it.
#
# ccache caches such compiles only with the pch_defines and time_macros sloppiness: the launcher
# sets it (see the top CMakeLists.txt).
set(KV_PCH_STD
  <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <deque>
  <filesystem> <fstream> <functional> <iterator> <map> <memory> <mutex> <optional> <set>
  <sstream> <string> <string_view> <unordered_map> <utility> <vector>)

# kv_precompiled(TARGET [TEST]): TARGET's sources start from the shared precompiled header (the
# test programs' one with TEST).
function(kv_precompiled target)
  if(NOT TARGET kv_pch)
    return()
  endif()
  if(ARGV1 STREQUAL "TEST")
    target_precompile_headers(${target} REUSE_FROM kv_pch_test)
  else()
    target_precompile_headers(${target} REUSE_FROM kv_pch)
  endif()
endfunction()

# Off with KV_UNITY=OFF: that build checks that each file includes what it uses.
if(NOT KV_UNITY)
  return()
endif()

add_compile_options(-fPIC)

add_library(kv_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
target_precompile_headers(kv_pch PRIVATE ${KV_PCH_STD})

add_library(kv_pch_test OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
target_precompile_headers(kv_pch_test PRIVATE ${KV_PCH_STD} <gtest/gtest.h>)
target_link_libraries(kv_pch_test PRIVATE GTest::gtest)
target_compile_options(kv_pch_test PRIVATE ${KV_TEST_OPTIMIZE})
