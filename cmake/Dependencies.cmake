# Libraries come from Debian's packages (see tools/install-deps); the browser's are built from
# Debian's sources (cmake/Web.cmake).
if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/Web.cmake)
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
  pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
  pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
  pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
  find_package(nlohmann_json 3 REQUIRED)
  find_package(CLI11 CONFIG QUIET)
  find_package(Threads REQUIRED)
endif()
if(BJ_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(BJ_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

# Folder where assets are read from when running from the build tree (in the browser, the folder
# the page's package unpacks them to).
set(BJ_SOURCE_ASSETS_DIR ${CMAKE_CURRENT_SOURCE_DIR}/assets)
if(EMSCRIPTEN)
  set(BJ_DEFAULT_ASSETS_DIR /assets)
else()
  set(BJ_DEFAULT_ASSETS_DIR ${BJ_SOURCE_ASSETS_DIR})
endif()

# bj_add_library(name SOURCES...): one library per layer folder, sources globbed by the folder.
function(bj_add_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# bj_add_test_dir(name LIBS...): one GoogleTest executable per tests/ subfolder.
function(bj_add_test_dir name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE BJ_ASSETS_DIR="${BJ_SOURCE_ASSETS_DIR}" BJ_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # A build from clean compiles a folder's files in batches, each batch one unit: the headers its
  # files share (GoogleTest's and the product's) are parsed once per batch, and a precompiled
  # GoogleTest would cost more to make than it saves. GCC takes the files of a batch for headers,
  # and a fixture in a file's unnamed namespace is then reported as a header's.
  if(BJ_UNITY_TESTS)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${BJ_UNITY_TESTS_BATCH})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
    endif()
  else()
    # GoogleTest's headers are most of what a test file costs to compile: parsed once per folder.
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
  endif()
  # With the headers parsed first, GCC 12 at -O2 inlines std::string's copies further and
  # reports bounds and overflows it cannot prove (known false alarms of that compiler on
  # std::string).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${name} PRIVATE -Wno-array-bounds -Wno-stringop-overflow)
  endif()
  include(GoogleTest)
  # Parameterised cases are named by their generators; the printed value would add raw bytes
  # (pointers among them) to the ctest name, which then changes from build to build.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endfunction()
