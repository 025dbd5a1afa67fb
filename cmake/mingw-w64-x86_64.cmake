# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix),
# as scripts/windows-core.sh does: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake ...
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(QUZERIN_MINGW_PREFIX x86_64-w64-mingw32)

# The POSIX thread model gives std::thread and std::mutex; the Win32 one of
# GCC 12 has neither.
set(CMAKE_C_COMPILER ${QUZERIN_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUZERIN_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${QUZERIN_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${QUZERIN_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config looks only among libraries built for Windows, never at the
# build machine's own (its libxlsxwriter is a Linux one).
set(ENV{PKG_CONFIG_LIBDIR} /usr/${QUZERIN_MINGW_PREFIX}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# One self-contained .exe: no libstdc++, libgcc or winpthread DLLs to carry.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Programs built here run under Wine when CMake or CTest run them.
find_program(QUZERIN_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(QUZERIN_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QUZERIN_WINE})
endif()
