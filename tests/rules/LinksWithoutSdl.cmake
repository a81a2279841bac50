# cmake -DBINARY=FILE -P LinksWithoutSdl.cmake: fails when FILE needs an SDL library at run time.
file(GET_RUNTIME_DEPENDENCIES EXECUTABLES ${BINARY} RESOLVED_DEPENDENCIES_VAR resolved
  UNRESOLVED_DEPENDENCIES_VAR unresolved)
set(needed ${resolved} ${unresolved})
# Every program needs the C library: an empty list means the look-up itself went wrong.
if(NOT needed MATCHES "libc\\.so")
  message(FATAL_ERROR "${BINARY}: no run-time dependencies found (${needed})")
endif()
list(FILTER needed INCLUDE REGEX "SDL")
if(needed)
  message(FATAL_ERROR "${BINARY} needs SDL: ${needed}")
endif()
message(STATUS "${BINARY} needs no SDL library")
