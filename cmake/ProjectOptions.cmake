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
