# The installed game finds its data relative to its own file, so the prefix can be anywhere, and can move. The desktop
# entry, the metadata and the icon are named after the game's identifier, so that software centres can tie them up.

set(identifier org.floefling.game)
# The folders that installing makes are 0755 whatever the umask, as the files are 0644, so that no one else may put a
# launcher, a library or a changed picture among them.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS floefling RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/data/Resources ${PROJECT_BINARY_DIR}/data/StreamingAssets
    DESTINATION share/floefling DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
install(FILES packaging/${identifier}.desktop DESTINATION share/applications)
install(FILES packaging/${identifier}.metainfo.xml DESTINATION share/metainfo)
install(FILES data/textures/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME ${identifier}.svg)
configure_file(packaging/floefling.6.in floefling.6 @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/floefling.6 DESTINATION share/man/man6)
install(FILES data/fonts/OFL.txt DESTINATION share/doc/floefling RENAME font-licence.txt)
install(FILES licenses/FluidR3-sound-font.txt DESTINATION share/doc/floefling RENAME sound-font-licence.txt)
