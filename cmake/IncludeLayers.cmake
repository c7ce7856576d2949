# Checks that no source file includes a header of a layer above its own.
#   cmake -DROOT=<source tree> [-DEXPECT=<n>] -P IncludeLayers.cmake
# Without EXPECT it fails on any offending include; with it, unless exactly n are found (the
# check's own test runs it on a tree of known offenders).
#
# Layers from the bottom: platform/, print/, reports/ and transfer/, export/. A folder may
# include its own layer and the ones below it.
set(layers platform print reports transfer)
set(above_platform reports export transfer print)
set(above_print reports export transfer)
set(above_reports export transfer)
set(above_transfer export)

if(NOT ROOT)
  message(FATAL_ERROR "ROOT not given")
endif()

set(found 0)
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE files "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
  list(JOIN above_${layer} "|" above)
  foreach(f IN LISTS files)
    file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"(${above})/")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
      file(RELATIVE_PATH rel "${ROOT}" "${f}")
      message(STATUS "${rel}: includes ${header} from a layer above ${layer}/")
      math(EXPR found "${found} + 1")
    endforeach()
  endforeach()
endforeach()

if(DEFINED EXPECT)
  if(NOT found EQUAL EXPECT)
    message(FATAL_ERROR "${found} offending includes found, ${EXPECT} expected")
  endif()
elseif(found GREATER 0)
  message(FATAL_ERROR "${found} includes point up a layer")
endif()
