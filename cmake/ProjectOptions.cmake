# Every target of the project links trivanta_options: one place for the language level,
# the warnings and the CI switches.
add_library(trivanta_options INTERFACE)
add_library(trivanta::options ALIAS trivanta_options)

target_compile_features(trivanta_options INTERFACE cxx_std_20)
set(CMAKE_CXX_EXTENSIONS OFF)

target_compile_options(trivanta_options INTERFACE
    -Wall -Wextra -pedantic -Wshadow -Wold-style-cast -Wcast-qual -Woverloaded-virtual)

if(TRIVANTA_WERROR)
    target_compile_options(trivanta_options INTERFACE -Werror)
endif()

if(TRIVANTA_SANITIZERS)
    set(_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(trivanta_options INTERFACE ${_sanitizers})
    target_link_options(trivanta_options INTERFACE ${_sanitizers})
endif()

# A subsystem library: trivanta_<name> with the alias trivanta::<name>, headers included by
# folder from src/ ("db/conexion.h").
function(trivanta_library nombre)
    add_library(trivanta_${nombre} ${ARGN})
    add_library(trivanta::${nombre} ALIAS trivanta_${nombre})
    target_include_directories(trivanta_${nombre} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(trivanta_${nombre} PUBLIC trivanta::options)
endfunction()
