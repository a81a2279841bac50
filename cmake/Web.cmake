# The browser build (emscripten): its libraries come from tools/build-web-deps, which builds
# Debian's sources of the desktop's versions for WebAssembly and caches them outside the clone.
# The environment's BJ_WEB_DEPS names that folder (tools/play-web sets it); without it the
# configure step runs the script, which only prints the folder once the libraries are built.
set(BJ_WEB_DEPS "$ENV{BJ_WEB_DEPS}")
if(NOT BJ_WEB_DEPS)
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/tools/build-web-deps --jobs 4
                  OUTPUT_VARIABLE BJ_WEB_DEPS OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "tools/build-web-deps failed")
  endif()
endif()

# The libraries, linked statically; the SDL headers are included both as <SDL2/SDL.h> and, by
# the other libraries' headers, as "SDL.h".
function(bj_web_library target)
  add_library(${target} INTERFACE IMPORTED)
  foreach(archive ${ARGN})
    target_link_libraries(${target} INTERFACE ${BJ_WEB_DEPS}/lib/${archive})
  endforeach()
  target_include_directories(${target} INTERFACE ${BJ_WEB_DEPS}/include ${BJ_WEB_DEPS}/include/SDL2)
endfunction()
bj_web_library(PkgConfig::SDL2 libSDL2.a)
bj_web_library(PkgConfig::SDL2_IMAGE libSDL2_image.a)
bj_web_library(PkgConfig::SDL2_TTF libSDL2_ttf.a libfreetype.a)
bj_web_library(PkgConfig::SDL2_MIXER libSDL2_mixer.a)

# The header-only libraries are Debian's, seen through a folder of their own: the whole of
# /usr/include would put the desktop's C library in place of the browser's.
set(header_folder ${CMAKE_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${header_folder})
foreach(headers nlohmann CLI)
  file(CREATE_LINK /usr/include/${headers} ${header_folder}/${headers} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${header_folder})
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 INTERFACE ${header_folder})
add_library(Threads::Threads INTERFACE IMPORTED)

# The game throws and catches (a scene that cannot load, a damaged save).
add_compile_options(-fexceptions)
# What emscripten's C++ library lacks of C++20 (tools/web/compat), first in every C++ file.
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:SHELL:-isystem ${PROJECT_SOURCE_DIR}/tools/web/compat>"
                    "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${PROJECT_SOURCE_DIR}/tools/web/compat/LibraryGaps.h>")
add_link_options(-fexceptions)
