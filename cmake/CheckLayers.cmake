# The layer check as a step of the build. bolmeris_check_layers(TARGET SOURCE_DIR)
# makes TARGET wait for scripts/check-layers.sh over SOURCE_DIR: an include
# that points up, or a header of a Qt module other than QtCore in plain logic
# (which the system's Qt folder would let compile), fails the build before
# TARGET compiles. The check is given TARGET's include folders, those its
# compiler uses: QtCore's headers are the files of the QtCore folder among
# them (else of the one qtpaths6 names). It reads every file under SOURCE_DIR,
# whatever its name, and runs again whenever one of them changes.
set(BOLMERIS_CHECK_LAYERS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/../scripts/check-layers.sh)

function(bolmeris_check_layers target source_dir)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${source_dir}/*)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_layers.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND bash ${BOLMERIS_CHECK_LAYERS_SCRIPT} ${source_dir} ${stamp}
            "$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>"
    DEPENDS ${files} ${BOLMERIS_CHECK_LAYERS_SCRIPT}
    COMMENT "Checking that every include points down"
    COMMAND_EXPAND_LISTS
    VERBATIM)
  add_custom_target(${target}_layers DEPENDS ${stamp})
  add_dependencies(${target} ${target}_layers)
endfunction()
