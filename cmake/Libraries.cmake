# The engine and the game library: shared or static as MW_SHARED_LIBS says.
function(mw_library target)
  if(MW_SHARED_LIBS)
    add_library(${target} SHARED ${ARGN})
    # Calls inside the library may be inlined and bound directly: nothing interposes our own
    # symbols, and without this GCC treats every exported function as replaceable.
    target_compile_options(${target} PRIVATE -fno-semantic-interposition)
  else()
    add_library(${target} STATIC ${ARGN})
  endif()
endfunction()
