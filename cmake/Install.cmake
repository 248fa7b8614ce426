# `cmake --install`: the game, its assets and a desktop entry. The game finds its assets from its own path, so any
# prefix will do.

install(TARGETS vantor DESTINATION bin)
install(DIRECTORY ${VANTOR_BAKED_ASSETS} DESTINATION share PATTERN .cache EXCLUDE)
install(FILES ${VANTOR_BAKED_ASSETS}/art/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME vantor.png)
install(FILES README.md CREDITS.md DESTINATION share/doc/vantor)

# The entry names the prefix, which `--prefix` can still change, so it is written at install time.
install(CODE "
  get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
  configure_file(\"${CMAKE_CURRENT_LIST_DIR}/vantor.desktop.in\" \"${PROJECT_BINARY_DIR}/vantor.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/vantor.desktop DESTINATION share/applications)
