# SPDX-License-Identifier: MIT
# The programs' icons: each SVG in packaging/icons rendered by rsvg-convert to
# the PNG sizes of the hicolor theme, laid out as the theme is installed:
#   ${PROJECT_BINARY_DIR}/icons/hicolor/<N>x<N>/apps/<name>.png
# The windows embed these PNGs; the install rules copy the same tree.

set(LUMIC_ICON_NAMES io.github.lumic.LumEdit io.github.lumic.LumTrans)
set(LUMIC_ICON_SIZES 16 22 24 32 48 64 128 256)
set(LUMIC_ICON_SOURCE_DIR ${PROJECT_SOURCE_DIR}/packaging/icons)
set(LUMIC_ICON_BUILD_DIR ${PROJECT_BINARY_DIR}/icons)

# Sets <out_var> to the rendered PNGs, each made by a custom command in the
# calling directory (so a resource of a target there can list them).
function(lumic_render_icons out_var)
  find_program(RSVG_CONVERT rsvg-convert REQUIRED)
  set(pngs)
  foreach(name IN LISTS LUMIC_ICON_NAMES)
    set(svg ${LUMIC_ICON_SOURCE_DIR}/${name}.svg)
    foreach(size IN LISTS LUMIC_ICON_SIZES)
      set(dir ${LUMIC_ICON_BUILD_DIR}/hicolor/${size}x${size}/apps)
      set(png ${dir}/${name}.png)
      add_custom_command(
        OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${svg}
        DEPENDS ${svg}
        COMMENT "Rendering ${name} at ${size}x${size}"
        VERBATIM)
      list(APPEND pngs ${png})
    endforeach()
  endforeach()
  set(${out_var} ${pngs} PARENT_SCOPE)
endfunction()
