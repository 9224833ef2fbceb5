# Vector art under assets/ is rasterised into build/assets/ with the same relative path
# (assets/Sprites/cat.svg -> build/assets/Sprites/cat.png). The SVG's own width and height
# give the pixel size, so an artist controls resolution in the source file.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(MW_ASSET_OUT ${CMAKE_BINARY_DIR}/assets)

function(mw_rasterize_svgs out_var)
  file(GLOB_RECURSE svgs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*.svg)
  set(pngs)
  foreach(svg IN LISTS svgs)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/assets ${svg})
    string(REGEX REPLACE "\\.svg$" ".png" rel_png ${rel})
    set(png ${MW_ASSET_OUT}/${rel_png})
    get_filename_component(dir ${png} DIRECTORY)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${RSVG_CONVERT} -o ${png} ${svg}
      DEPENDS ${svg}
      COMMENT "Rasterising ${rel}" VERBATIM)
    list(APPEND pngs ${png})
  endforeach()
  set(${out_var} ${pngs} PARENT_SCOPE)
endfunction()
