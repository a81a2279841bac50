# Warnings and sanitizers apply to every target of the project.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers)
# GCC 12 reports false positives inside libstdc++'s string code at -O2 (its bug 105651).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-restrict)
endif()
if(BJ_WERROR)
  add_compile_options(-Werror)
endif()
if(BJ_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
# ThreadSanitizer cannot share a build with AddressSanitizer, so it has a build of its own
# (tools/test.d/25-thread-sanitizer builds the tests that run threads in build/tsan).
option(BJ_SANITIZE_THREAD "Build with ThreadSanitizer" OFF)
if(BJ_SANITIZE_THREAD)
  if(BJ_SANITIZE)
    message(FATAL_ERROR "BJ_SANITIZE_THREAD and BJ_SANITIZE cannot be combined: use two builds")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
