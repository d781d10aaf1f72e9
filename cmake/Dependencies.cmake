# Every outside library the project links, found once for all targets.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(pugixml REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(CURL REQUIRED)
pkg_check_modules(ENET REQUIRED IMPORTED_TARGET libenet)
pkg_check_modules(DEFLATE REQUIRED IMPORTED_TARGET libdeflate)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# Float build of Bullet; its CMake package is broken on Debian (relative paths).
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
# Navigation meshes: librecast-dev ships neither a CMake package nor a .pc file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(Recast::Recast UNKNOWN IMPORTED)
set_target_properties(Recast::Recast PROPERTIES IMPORTED_LOCATION "${RECAST_LIBRARY}"
                      INTERFACE_INCLUDE_DIRECTORIES "${RECAST_INCLUDE_DIR}")
add_library(Recast::Detour UNKNOWN IMPORTED)
set_target_properties(Recast::Detour PROPERTIES IMPORTED_LOCATION "${DETOUR_LIBRARY}"
                      INTERFACE_INCLUDE_DIRECTORIES "${RECAST_INCLUDE_DIR}")
# The audio mixer (OpenAL Soft, rendered through its loopback device).
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
# The game-server peer's event-driven HTTP server.
pkg_check_modules(MHD REQUIRED IMPORTED_TARGET libmicrohttpd)
# The chat service client (XMPP); its server is the prosody program.
pkg_check_modules(STROPHE REQUIRED IMPORTED_TARGET libstrophe)
