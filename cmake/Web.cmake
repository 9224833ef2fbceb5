# The browser build (Emscripten), configured by scripts/web.sh: the libraries come from the
# prefix it built (CMAKE_PREFIX_PATH), the art and sounds from a native build, packed into
# MW_WEB_DATA beforehand; the page, script, WebAssembly and data land in MW_WEB_OUT.
set(MW_WEB_DATA "" CACHE PATH "Folder whose content becomes the browser's /assets")
set(MW_WEB_OUT "${CMAKE_BINARY_DIR}/web" CACHE PATH "Where index.html and its files are written")

# The installed packages' configs ask for targets that the web build never links: PNG and
# JPEG (SDL_image decodes through stb_image) and Threads (no threads in the page). Empty ones
# answer them; FindThreads would add -pthread.
foreach(t PNG::PNG JPEG::JPEG Threads::Threads)
  if(NOT TARGET ${t})
    add_library(${t} INTERFACE IMPORTED)
  endif()
endforeach()
set(Threads_FOUND TRUE)
set(CMAKE_THREAD_LIBS_INIT "")

# Coroutines through the shim; tail calls for their symmetric transfer; exceptions as
# WebAssembly's own (the game throws one error on purpose).
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/cmake/web-include)
add_compile_options(-mtail-call -fwasm-exceptions -Wno-deprecated-experimental-coroutine -Wno-mismatched-tags)
add_link_options(-mtail-call -fwasm-exceptions)

# Called from apps/ for the one program that runs in a browser.
function(mw_web_page target)
  set(rsp ${CMAKE_BINARY_DIR}/web-link.rsp)
  # In a response file: CMake would mangle the dollars.
  file(WRITE ${rsp} "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[\"$autoResumeAudioContext\",\"$dynCall\"]\n")
  set(shell ${CMAKE_SOURCE_DIR}/apps/${target}/web/shell.html)
  set(prejs ${CMAKE_SOURCE_DIR}/engine/platform/web/engine.js)
  target_link_options(${target} PRIVATE
    # Static libraries: scenes and templates register themselves from objects that nothing
    # else refers to, which a plain static link would leave out.
    "LINKER:--whole-archive" $<TARGET_FILE:gamecode> $<TARGET_FILE:engine> "LINKER:--no-whole-archive"
    "@${rsp}"
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    -sMINIFY_HTML=0 -sENVIRONMENT=web
    "-sEXPORTED_RUNTIME_METHODS=[ccall,cwrap]"
    -lidbfs.js
    "SHELL:--shell-file ${shell}"
    "SHELL:--pre-js ${prejs}")
  if(MW_WEB_DATA)
    target_link_options(${target} PRIVATE "SHELL:--preload-file ${MW_WEB_DATA}@/assets")
  endif()
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX ".html"
    RUNTIME_OUTPUT_DIRECTORY ${MW_WEB_OUT}
    LINK_DEPENDS "${shell};${prejs}")
endfunction()

# The static packages name their targets "<name>-static"; the engine links the plain names.
function(mw_web_library_aliases)
  foreach(lib SDL2 SDL2_ttf SDL2_image SDL2_mixer)
    if(NOT TARGET ${lib}::${lib} AND TARGET ${lib}::${lib}-static)
      add_library(${lib}::${lib} INTERFACE IMPORTED)
      set_target_properties(${lib}::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}::${lib}-static)
    endif()
  endforeach()
endfunction()
