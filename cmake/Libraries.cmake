# The system libraries that the game stands on.

find_package(Boost 1.81 REQUIRED CONFIG)
find_package(box2d REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED)
find_package(Threads REQUIRED)
find_package(utf8cpp REQUIRED)
pkg_check_modules(Media REQUIRED IMPORTED_TARGET glesv2 stb vorbisfile)
# Only for the window to hear of an X error while it asks for OpenGL.
pkg_check_modules(Xlib REQUIRED IMPORTED_TARGET x11)

# What any file may include.
add_library(floe::common INTERFACE IMPORTED)
target_link_libraries(floe::common INTERFACE Boost::headers fmt::fmt glm::glm utf8cpp Threads::Threads)

# What only the engine's .cpp files, the tools and the tests may include.
add_library(floe::backends INTERFACE IMPORTED)
target_link_libraries(floe::backends INTERFACE
    box2d::box2d CURL::libcurl nlohmann_json::nlohmann_json PkgConfig::Media PkgConfig::Xlib SDL2::SDL2)
