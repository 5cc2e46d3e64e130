# The browser build (emscripten). scripts/build-web.sh builds SDL2 and puts
# Dear ImGui's sources and the header-only libraries (nlohmann json, glm)
# into one cache folder, given here as BC_WEB_DEPS.
option(BC_WEB_NODE "Build the headless driver for node (the scenario check of the wasm build), not the page" OFF)
set(BC_WEB_DEPS "" CACHE PATH "Folder of the browser build's libraries (made by scripts/build-web.sh)")
set(BC_WEB_MODELS "" CACHE PATH "Folder of the .glb models for the page (made by a native build of tools/modelgen)")
if(NOT EXISTS "${BC_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "BC_WEB_DEPS (${BC_WEB_DEPS}) has no lib/libSDL2.a: build with scripts/build-web.sh")
endif()

# Exceptions are on (the sequences and the store report errors with them);
# the coroutines come from the library's experimental header.
# (clang 14 warns that the experimental coroutines it is given will go.)
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

add_library(bc_web_headers INTERFACE)
target_include_directories(bc_web_headers SYSTEM INTERFACE "${BC_WEB_DEPS}/include")

# Not a system include folder: emscripten's own (older) SDL headers are one,
# and <SDL.h> must find these first.
add_library(bc_web_sdl2 INTERFACE)
target_include_directories(bc_web_sdl2 INTERFACE "${BC_WEB_DEPS}/include/SDL2")
target_link_libraries(bc_web_sdl2 INTERFACE "${BC_WEB_DEPS}/lib/libSDL2.a")
add_library(SDL2::SDL2 ALIAS bc_web_sdl2)

# Dear ImGui with its SDL2 and OpenGL 3 (here WebGL2) back-ends.
set(imgui_dir "${BC_WEB_DEPS}/imgui")
add_library(imgui STATIC
  ${imgui_dir}/imgui.cpp ${imgui_dir}/imgui_draw.cpp ${imgui_dir}/imgui_tables.cpp ${imgui_dir}/imgui_widgets.cpp
  ${imgui_dir}/imgui_stdlib.cpp ${imgui_dir}/backends/imgui_impl_sdl.cpp ${imgui_dir}/backends/imgui_impl_opengl3.cpp)
target_include_directories(imgui SYSTEM PUBLIC ${imgui_dir})
target_link_libraries(imgui PUBLIC SDL2::SDL2)
target_compile_options(imgui PRIVATE -w)

# Recast and Detour, for the engine's navigation meshes.
file(GLOB recast_sources "${BC_WEB_DEPS}/recast/*.cpp")
if(recast_sources)
  add_library(bc_web_recast STATIC ${recast_sources})
  target_include_directories(bc_web_recast PRIVATE "${BC_WEB_DEPS}/include/recastnavigation")
  target_compile_options(bc_web_recast PRIVATE -w)
  set_target_properties(bc_web_recast PROPERTIES UNITY_BUILD OFF)  # its files share static names
endif()

# The engine without the SQLite store (the page keeps the settings in the
# browser's storage) and without the network probe's thread.
function(bc_web_platform target)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources EXCLUDE REGEX "/store/SqliteStore\\.cpp$")
  set_target_properties(${target} PROPERTIES SOURCES "${sources}")
  target_link_libraries(${target} PUBLIC bc_web_headers)
endfunction()
