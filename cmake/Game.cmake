# Shared build settings and small helpers for the module folders.

# Money, prices and experience are 32-bit floats whose results must match on every target:
# never fuse multiply-adds and never use fast-math.
set(GAME_COMMON_FLAGS -Wall -Wextra -ffp-contract=off -fno-fast-math)
if(GAME_SANITIZE)
  list(APPEND GAME_COMMON_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(GAME_FUZZ)
  # Coverage for libFuzzer in every library; the fuzz targets link its runtime.
  list(APPEND GAME_COMMON_FLAGS -fsanitize=fuzzer-no-link)
endif()

# Layers see each other through include roots of their own: game_layer_root(<folder> <var>) makes a folder
# in the build tree that holds only a link named <folder> to the source folder, and returns its path.
# A target that has the roots of its own layer and the layers below on its include path cannot include
# a header of a layer above: there is no such path to find. (tools/check_layers.py checks the rest.)
function(game_layer_root folder var)
  set(_root ${CMAKE_BINARY_DIR}/layer_roots/${folder})
  if(NOT EXISTS ${_root}/${folder})
    file(MAKE_DIRECTORY ${_root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${_root}/${folder} SYMBOLIC)
  endif()
  set(${var} ${_root} PARENT_SCOPE)
endfunction()

# game_module(<target> [DEPS ...]): a static library from every .cpp in the current folder.
function(game_module target)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${target} STATIC ${_src})
  game_layer_root(platform _root)
  target_include_directories(${target} PUBLIC ${_root})
  target_compile_options(${target} PRIVATE ${GAME_COMMON_FLAGS})
  target_link_libraries(${target} PUBLIC ${M_DEPS})
  set_property(GLOBAL APPEND PROPERTY GAME_PLATFORM_MODULES ${target})
  set_property(GLOBAL PROPERTY GAME_DEPS_${target} ${M_DEPS})
endfunction()

# game_layer(<target> <folder> [DEPS ...]): one game layer, a static library from every .cpp under the
# folder and its rooms, on the include roots of its own folder and (through DEPS) the layers below.
function(game_layer target folder)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  add_library(${target} STATIC ${_src} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  game_layer_root(${folder} _root)
  target_include_directories(${target} PUBLIC ${_root})
  set(_flags ${GAME_COMMON_FLAGS})
  if(GAME_FUZZ)
    # The fuzz targets link the game layers only so the scene loader knows every component, so the layers
    # go without coverage: clang 14 cannot emit it for some routines under the sanitizers ("Cannot
    # represent a difference across sections").
    list(REMOVE_ITEM _flags -fsanitize=fuzzer-no-link)
  endif()
  target_compile_options(${target} PRIVATE ${_flags})
  target_link_libraries(${target} PUBLIC ${L_DEPS})
  set_property(GLOBAL APPEND PROPERTY GAME_LAYERS ${target})
  # plat_all stands for every engine module (each linked whole where the layer is).
  set(_deps ${L_DEPS})
  if(plat_all IN_LIST _deps)
    get_property(_mods GLOBAL PROPERTY GAME_PLATFORM_MODULES)
    list(APPEND _deps ${_mods})
  endif()
  set_property(GLOBAL PROPERTY GAME_DEPS_${target} ${_deps})
endfunction()

# game_link_whole(<target> LIBS ...): links the listed module libraries and every module they depend
# on, each as a whole archive exactly once, so component types that only scene data names still
# register themselves (a plain static link would drop their unreferenced object files).
function(game_link_whole target)
  cmake_parse_arguments(L "" "" "LIBS" ${ARGN})
  get_property(_mods GLOBAL PROPERTY GAME_PLATFORM_MODULES)
  get_property(_layers GLOBAL PROPERTY GAME_LAYERS)
  list(APPEND _mods ${_layers})
  set(_todo ${L_LIBS})
  set(_seen "")
  while(_todo)
    list(POP_FRONT _todo _lib)
    if(_lib IN_LIST _seen OR NOT _lib IN_LIST _mods)
      continue()
    endif()
    list(APPEND _seen ${_lib})
    get_property(_deps GLOBAL PROPERTY GAME_DEPS_${_lib})
    list(APPEND _todo ${_deps})
  endwhile()
  set(_files "")
  foreach(_lib ${_seen})
    list(APPEND _files "$<TARGET_FILE:${_lib}>")
  endforeach()
  target_link_options(${target} PRIVATE "LINKER:--whole-archive" ${_files} "LINKER:--no-whole-archive")
  target_link_libraries(${target} PRIVATE ${L_LIBS})
endfunction()

# game_test(<target> LIBS ... [DIRS ...]): one GoogleTest binary from every .cpp in the current folder,
# or in the listed sub-folders (rooms) of it.
function(game_test target)
  cmake_parse_arguments(T "" "" "LIBS;DIRS" ${ARGN})
  if(T_DIRS)
    set(_src "")
    foreach(_d ${T_DIRS})
      file(GLOB _more CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${_d}/*.cpp)
      list(APPEND _src ${_more})
    endforeach()
  else()
    file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(NOT _src)
    message(STATUS "${target}: no sources yet, skipped")
    return()
  endif()
  add_executable(${target} ${_src})
  target_compile_options(${target} PRIVATE ${GAME_COMMON_FLAGS})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  game_link_whole(${target} LIBS ${T_LIBS})
  target_link_libraries(${target} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
  # The emulator that runs the tests of a cross build also runs the programs they start (tests/Emulator.h).
  list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " _emulator)
  target_compile_definitions(${target} PRIVATE GAME_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                               GAME_TEST_EMULATOR="${_emulator}")
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "GAME_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# Adds every sub-folder that has its own CMakeLists.txt, so module folders can be added
# without editing the parent.
function(game_add_subfolders)
  file(GLOB _children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _children)
  foreach(_c ${_children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_c} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_c}/CMakeLists.txt)
      add_subdirectory(${_c})
    endif()
  endforeach()
endfunction()
