# One static library per source folder; every .cpp of the folder belongs to
# it (and of its subfolders, with RECURSE: the engine keeps its services,
# store, physics and UI in folders of their own inside one library).
function(bc_folder_library target folder)
  if(ARGV2 STREQUAL "RECURSE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  endif()
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()
