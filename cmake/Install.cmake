# The installed game finds its data relative to its own file, so the prefix can be anywhere, and can move.

install(TARGETS floefling RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/data/Resources ${PROJECT_BINARY_DIR}/data/StreamingAssets
    DESTINATION share/floefling)
install(FILES packaging/floefling.desktop DESTINATION share/applications)
install(FILES data/textures/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME floefling.svg)
install(FILES data/fonts/OFL.txt DESTINATION share/doc/floefling RENAME font-licence.txt)
