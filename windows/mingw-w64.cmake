# Cross-building for 64-bit Windows with Debian's mingw-w64 (posix threads,
# which GoogleTest and std::mutex need).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
if(DEFINED ENV{TALLYVANE_QT_WINDOWS})
  list(APPEND CMAKE_FIND_ROOT_PATH "$ENV{TALLYVANE_QT_WINDOWS}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests and build-time tools run under wine.
find_program(TALLYVANE_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(NOT TALLYVANE_WINE)
  find_program(TALLYVANE_WINE NAMES wine64 wine)
endif()
if(TALLYVANE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TALLYVANE_WINE})
endif()
