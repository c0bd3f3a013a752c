# Third-party libraries, all from Debian packages (scripts/debian-packages.txt).
# Each is exposed as an imported target under the dep:: prefix so that area
# CMakeLists name what they use without knowing how it was found.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc icu-i18n icu-io)
pkg_check_modules(LZ4 REQUIRED IMPORTED_TARGET liblz4)
pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(CRYPTO REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)

function(pomelin_dep name)
  add_library(dep::${name} INTERFACE IMPORTED GLOBAL)
  target_link_libraries(dep::${name} INTERFACE ${ARGN})
endfunction()

pomelin_dep(sdl2 PkgConfig::SDL2)
pomelin_dep(sdl2_image PkgConfig::SDL2_IMAGE)
pomelin_dep(sdl2_mixer PkgConfig::SDL2_MIXER)
pomelin_dep(harfbuzz PkgConfig::HARFBUZZ)
pomelin_dep(icu PkgConfig::ICU)
pomelin_dep(lz4 PkgConfig::LZ4)
pomelin_dep(zlib PkgConfig::ZLIB)
pomelin_dep(crypto PkgConfig::CRYPTO)
pomelin_dep(curl PkgConfig::CURL)
pomelin_dep(sqlite PkgConfig::SQLITE)
pomelin_dep(rsvg PkgConfig::RSVG PkgConfig::CAIRO)
pomelin_dep(json nlohmann_json::nlohmann_json)
pomelin_dep(threads Threads::Threads)
# Debian ships cpp-httplib compiled, with build flags of its own.
pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pomelin_dep(httplib PkgConfig::CPP_HTTPLIB Threads::Threads)
# Header-only libraries installed under /usr/include.
add_library(dep::stb INTERFACE IMPORTED GLOBAL)
target_include_directories(dep::stb INTERFACE /usr/include/stb)
# Recast builds the navigation meshes, Detour queries them (librecast-dev,
# which ships no CMake or pkg-config file).
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(dep::recast INTERFACE IMPORTED GLOBAL)
target_include_directories(dep::recast INTERFACE /usr/include/recastnavigation)
target_link_libraries(dep::recast INTERFACE ${DETOUR_LIBRARY} ${RECAST_LIBRARY})
