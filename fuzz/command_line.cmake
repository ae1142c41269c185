# The command-line target needs the whole program but main().
find_package(PkgConfig REQUIRED)
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)
set(CMAKE_AUTORCC ON)
find_package(Qt6 REQUIRED COMPONENTS Sql Charts)
file(GLOB CORE_SOURCES ${SRC}/theory/*.cpp ${SRC}/patterns/*.cpp ${SRC}/document/*.cpp ${SRC}/neck/*.cpp
     ${SRC}/playback/*.cpp ${SRC}/listening/*.cpp ${SRC}/practice/*.cpp ${SRC}/platform/*.cpp ${SRC}/ui/*.cpp
     ${SRC}/app/*.cpp)
# The listening module's own parts (aubio, Qt Multimedia, ALSA) are opened
# at run time, never linked.
list(FILTER CORE_SOURCES EXCLUDE REGEX "/app/main\\.cpp$|/listening/ListenPart[A-Za-z]*\\.cpp$")
file(GLOB CORE_HEADERS ${SRC}/*/*.h)
add_library(fuzz_core STATIC ${CORE_SOURCES} ${CORE_HEADERS} ${CMAKE_CURRENT_SOURCE_DIR}/../resources/modora.qrc)
target_include_directories(fuzz_core PUBLIC ${SRC})
target_compile_definitions(fuzz_core PUBLIC MODORA_VERSION="2.0")
target_compile_options(fuzz_core PRIVATE -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -g -O1)
target_link_libraries(fuzz_core PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport Qt6::Svg Qt6::Network
                      Qt6::Sql Qt6::Charts PkgConfig::FLUIDSYNTH)

add_executable(fuzz_command_line fuzz_command_line.cpp)
target_compile_options(fuzz_command_line PRIVATE ${FUZZ_FLAGS})
target_link_options(fuzz_command_line PRIVATE ${FUZZ_FLAGS})
target_link_libraries(fuzz_command_line PRIVATE fuzz_core)

add_executable(fuzz_settings_command_line fuzz_settings_command_line.cpp)
target_compile_options(fuzz_settings_command_line PRIVATE ${FUZZ_FLAGS})
target_link_options(fuzz_settings_command_line PRIVATE ${FUZZ_FLAGS})
target_link_libraries(fuzz_settings_command_line PRIVATE fuzz_core)
