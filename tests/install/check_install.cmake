# Installs the build into STAGE and checks that the program, its desktop entry and its icons
# are where a Debian desktop looks for them, and that the entry names them; that the user's
# guide, with every picture it shows, is where the program looks for it, and the sample board
# beside.
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

set(expected bin/tebo share/applications/tebo.desktop share/icons/hicolor/scalable/apps/tebo.svg
    share/doc/tebo/navod.html share/tebo/samples/ukazka.drl share/tebo/samples/ukazka.dri)
foreach(size ${SIZES})
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/tebo.png)
endforeach()
foreach(file ${expected})
  if(NOT EXISTS ${STAGE}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(READ ${STAGE}/bin/tebo magic LIMIT 4 HEX)
if(NOT magic STREQUAL "7f454c46")
  message(FATAL_ERROR "bin/tebo is not a program")
endif()

# The guide lies at bin/../share/doc/tebo, where "&Návod" of the installed program looks, and
# every picture it names is installed beside it.
file(READ ${STAGE}/share/doc/tebo/navod.html guide)
string(REGEX MATCHALL "src=\"[^\"]+\"" pictures "${guide}")
list(LENGTH pictures count)
if(count LESS 5)
  message(FATAL_ERROR "the guide shows only ${count} pictures")
endif()
foreach(picture ${pictures})
  string(REGEX REPLACE "^src=\"(.*)\"$" "\\1" name "${picture}")
  if(NOT EXISTS ${STAGE}/share/doc/tebo/${name})
    message(FATAL_ERROR "the guide shows ${name}, which is not installed")
  endif()
  file(READ ${STAGE}/share/doc/tebo/${name} magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "89504e47")
    message(FATAL_ERROR "${name} is not a PNG picture")
  endif()
endforeach()
# The sample is a drill data file and its drill table.
file(STRINGS ${STAGE}/share/tebo/samples/ukazka.drl data)
file(STRINGS ${STAGE}/share/tebo/samples/ukazka.dri drills)
if(NOT data MATCHES "^T1\r?;X[0-9]+Y[0-9]+" OR NOT drills MATCHES "^T1C[0-9]+")
  message(FATAL_ERROR "the sample is not a drill data file and its drill table")
endif()

# Each size is a PNG of that size: bytes 16 to 23 of the file hold its width and height.
foreach(size ${SIZES})
  file(READ ${STAGE}/share/icons/hicolor/${size}x${size}/apps/tebo.png header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 32 16 dimensions)
  string(SUBSTRING "${dimensions}" 0 8 wh)
  string(SUBSTRING "${dimensions}" 8 8 hh)
  math(EXPR width "0x${wh}")
  math(EXPR height "0x${hh}")
  if(NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "the ${size} px icon is ${width} x ${height}")
  endif()
endforeach()

# The entry starts the installed program and shows the installed icon.
file(STRINGS ${STAGE}/share/applications/tebo.desktop entry)
foreach(key "Type=Application" "Exec=tebo %f" "Icon=tebo" "Name=Tebo")
  list(FIND entry "${key}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks ${key}")
  endif()
endforeach()
find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
  execute_process(COMMAND ${VALIDATE} ${STAGE}/share/applications/tebo.desktop
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate: ${out}")
  endif()
endif()
file(REMOVE_RECURSE ${STAGE})
