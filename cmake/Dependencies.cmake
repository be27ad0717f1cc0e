# The Firebird client ships no pkg-config file on Debian; headers live in /usr/include/firebird.
find_library(FBCLIENT_LIBRARY NAMES fbclient REQUIRED)
find_path(FBCLIENT_INCLUDE_DIR NAMES firebird/Interface.h REQUIRED)
add_library(Firebird::fbclient UNKNOWN IMPORTED)
set_target_properties(Firebird::fbclient PROPERTIES
    IMPORTED_LOCATION ${FBCLIENT_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${FBCLIENT_INCLUDE_DIR})

find_package(Qt6 REQUIRED COMPONENTS Core Widgets Test)
find_package(GTest REQUIRED)
include(GoogleTest)

find_program(ISQL_FB NAMES isql-fb REQUIRED)
find_program(GFIX_FB NAMES gfix REQUIRED)

find_package(EXPAT REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET GLOBAL libzip)
