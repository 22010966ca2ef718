# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix).
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# The posix-thread compilers: GoogleTest needs std::thread and std::mutex, which the win32-thread
# ones lack. Everything is linked statically, so giaidau.exe runs without any MinGW DLL beside it.
# Tests run under Wine (CMAKE_CROSSCOMPILING_EMULATOR) when it is installed.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(GIAIDAU_MINGW_PREFIX x86_64-w64-mingw32)
find_program(CMAKE_C_COMPILER NAMES ${GIAIDAU_MINGW_PREFIX}-gcc-posix REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${GIAIDAU_MINGW_PREFIX}-g++-posix REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${GIAIDAU_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${GIAIDAU_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Debian's /usr/bin/wine picks wine64 when the 32-bit loader is absent; elsewhere wine64 may be
# the only name.
find_program(GIAIDAU_WINE NAMES wine wine64 PATHS /usr/lib/wine)
if(GIAIDAU_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${GIAIDAU_WINE})
endif()
