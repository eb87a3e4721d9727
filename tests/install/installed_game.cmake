# Installs the build into a prefix of its own and plays the installed game headless: the menu,
# then level 1 loaded from the prefix's modules with the prefix's art and maps.
# Run as: cmake -DBUILD_DIR=... -DPREFIX=... -P installed_game.cmake
file(REMOVE_RECURSE ${PREFIX})
# Stripped: debug information names the sources and the build tree, nothing the game reads.
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} --strip
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()

foreach(file bin/commando lib/commando/modules/bolum_01.so lib/commando/modules/endless_1.so
        share/commando/assets/art/shell.json share/commando/assets/maps/bolum_01.tmj
        share/commando/assets/sesler/game/01.mp3 share/applications/commando.desktop
        share/icons/hicolor/scalable/apps/commando.svg)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# The build tree is no part of the installed game: nothing names it.
file(STRINGS ${PREFIX}/bin/commando named_build REGEX "${BUILD_DIR}")
file(STRINGS ${PREFIX}/lib/commando/libplatform.so named_build_lib REGEX "${BUILD_DIR}")
if(named_build OR named_build_lib)
  message(FATAL_ERROR "the installed game names the build tree ${BUILD_DIR}")
endif()

execute_process(COMMAND ${PREFIX}/bin/commando --version OUTPUT_VARIABLE version
                RESULT_VARIABLE ran)
if(NOT ran EQUAL 0 OR NOT version MATCHES "^commando ")
  message(FATAL_ERROR "--version: ${ran} ${version}")
endif()

execute_process(
  COMMAND ${PREFIX}/bin/commando --headless --frames=60 --open=bolum_01 --save-dir=${PREFIX}/save
          --trace=${PREFIX}/trace.jsonl
  RESULT_VARIABLE ran ERROR_VARIABLE errors)
if(NOT ran EQUAL 0 OR errors)
  message(FATAL_ERROR "the installed game failed (${ran}): ${errors}")
endif()
file(STRINGS ${PREFIX}/trace.jsonl frames)
list(LENGTH frames count)
list(GET frames -1 last)
if(NOT count EQUAL 60 OR NOT last MATCHES "\"module\":\"bolum_01\"")
  message(FATAL_ERROR "level 1 did not open in the installed game: ${count} frames, ${last}")
endif()
file(REMOVE_RECURSE ${PREFIX})
