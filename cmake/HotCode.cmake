# The step's code in one run of pages. After a frame whose drawing has pushed the step's code
# out of the caches, each frame fetches it again from memory; linked side by side (hottest
# first, from cmake/hot-functions.txt, which scripts/hot-functions.sh writes), it comes back in
# fewer pages and in runs of lines the processor fetches ahead. Only the release build of GCC
# with the gold linker does this; any other build links as usual, and a name the list does not
# know (code changed since) is simply placed as usual.
include(CheckLinkerFlag)
set(MG_HOT_FUNCTIONS ${CMAKE_SOURCE_DIR}/cmake/hot-functions.txt)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_BUILD_TYPE STREQUAL "Release")
  check_linker_flag(CXX "-fuse-ld=gold" MG_HAVE_GOLD)
endif()

# Every executable of DIR and below relinks when the list changes.
function(mg_relink_on_hot_functions dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "EXECUTABLE")
      set_property(TARGET ${t} APPEND PROPERTY LINK_DEPENDS ${MG_HOT_FUNCTIONS})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(d IN LISTS subdirs)
    mg_relink_on_hot_functions(${d})
  endforeach()
endfunction()

if(MG_HAVE_GOLD)
  target_compile_options(mg_options INTERFACE -ffunction-sections)
  target_link_options(mg_options INTERFACE -fuse-ld=gold LINKER:--section-ordering-file=${MG_HOT_FUNCTIONS})
endif()
