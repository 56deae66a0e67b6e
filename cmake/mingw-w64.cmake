# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (the POSIX-threads variant of
# g++-mingw-w64-x86-64-posix); wine64 is the emulator that ctest runs the programs with.
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
#         [-DKZO_QT_WINDOWS=<Qt for Windows prefix>]
# Without KZO_QT_WINDOWS (the core alone, or Qt itself being built) programs link their
# runtime statically, so they run under wine64 without the compiler's DLLs. With it, the
# whole program is built against that Qt; Qt's DLLs use the compiler's shared runtime, so
# ours do too, and wine finds Qt's and the runtime's DLLs through WINEPATH (cmake/wine-start).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KZO_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KZO_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KZO_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${KZO_MINGW}-windres)
set(CMAKE_AR ${KZO_MINGW}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${KZO_MINGW}-gcc-ranlib-posix CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/${KZO_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# try_compile projects read this file again: they need the same choice.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KZO_QT_WINDOWS)

# Debian puts wine64 outside PATH.
find_program(KZO_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)

if(KZO_QT_WINDOWS)
  # The prefix itself, or the folder the prebuilt archive unpacks into (qt6-win/).
  if(NOT EXISTS "${KZO_QT_WINDOWS}/lib/cmake/Qt6" AND EXISTS "${KZO_QT_WINDOWS}/qt6-win/lib/cmake/Qt6")
    set(KZO_QT_WINDOWS "${KZO_QT_WINDOWS}/qt6-win")
  endif()
  list(APPEND CMAKE_FIND_ROOT_PATH ${KZO_QT_WINDOWS})
  list(APPEND CMAKE_PREFIX_PATH ${KZO_QT_WINDOWS})
  # Qt's build tools (moc, rcc, uic) are the host's.
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

  # The folder of libstdc++-6.dll and libgcc_s_seh-1.dll, and that of libwinpthread-1.dll.
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                  OUTPUT_VARIABLE kzo_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(KZO_MINGW_RUNTIME "${kzo_dll}" DIRECTORY)
  set(KZO_MINGW_DLLS "${KZO_MINGW_RUNTIME}/libstdc++-6.dll"
                     "${KZO_MINGW_RUNTIME}/libgcc_s_seh-1.dll"
                     "/usr/${KZO_MINGW}/lib/libwinpthread-1.dll")
  if(KZO_WINE64)
    set(CMAKE_CROSSCOMPILING_EMULATOR
        ${CMAKE_CURRENT_LIST_DIR}/wine-start ${KZO_WINE64} ${KZO_QT_WINDOWS}/bin
        ${KZO_MINGW_RUNTIME} /usr/${KZO_MINGW}/lib --)
  endif()
else()
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
  if(KZO_WINE64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${KZO_WINE64})
  endif()
endif()
