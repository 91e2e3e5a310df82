# Cross build for 64-bit ARM Linux on an x86-64 Debian machine: Debian's cross compiler and the arm64
# builds of the libraries from the multiarch packages (`dpkg --add-architecture arm64`, then the
# `:arm64` -dev packages; tools/test-arm64.sh installs them). The test binaries run under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The multiarch libraries live under the host's own /usr, in their aarch64-linux-gnu folders; the
# cross compiler searches those folders by itself. Programs (python, qemu) are the host's.
set(CMAKE_FIND_ROOT_PATH /usr/${CMAKE_LIBRARY_ARCHITECTURE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# pkg-config with the arm64 .pc files only.
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "pkg-config for arm64")

# ctest runs every arm64 test binary through the emulator, its libraries from the multiarch folders.
# The C library and its loader are the multiarch libc6:arm64 too (at /lib/ld-linux-aarch64.so.1): not
# the cross compiler's copy under /usr/aarch64-linux-gnu (qemu's -L), with which a second thread
# hangs its process.
find_program(GAME_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${GAME_QEMU_AARCH64} -E LD_LIBRARY_PATH=/usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}:/lib/${CMAKE_LIBRARY_ARCHITECTURE})
