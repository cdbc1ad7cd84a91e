option(QUANTORA_PRECOMPILE_HEADERS "Precompile the common headers of the large libraries and test programs" ON)

# quantora_precompile(<target> <header>)
# Precompiles `header` for the target when it has enough sources to repay
# compiling it: precompiling costs about as much as two sources.
function(quantora_precompile target header)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources count)
  if(QUANTORA_PRECOMPILE_HEADERS AND count GREATER_EQUAL 5)
    target_precompile_headers(${target} PRIVATE "${header}")
  endif()
endfunction()

# quantora_folder_library(<target> [SHARED] [ALIAS <ns::name>] [DEPS <libs...>])
# Builds every .cpp/.h at the top of the calling folder into one library.
# Widgets live in ui/ and are never part of the model library.
function(quantora_folder_library target)
  cmake_parse_arguments(ARG "SHARED" "ALIAS" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(ex ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${ex})
  endforeach()
  if(ARG_SHARED)
    add_library(${target} SHARED ${sources})
    quantora_precompile(${target} ${CMAKE_SOURCE_DIR}/cmake/precompiled.h)
  elseif(sources)
    add_library(${target} STATIC ${sources})
    quantora_precompile(${target} ${CMAKE_SOURCE_DIR}/cmake/precompiled.h)
  else()
    add_library(${target} INTERFACE)
  endif()
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  else()
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  endif()
  if(ARG_ALIAS)
    add_library(${ARG_ALIAS} ALIAS ${target})
  endif()
endfunction()

# quantora_ui_library(<target> ALIAS <ns::name> [DEPS <libs...>])
# The widgets of a folder: every .cpp/.h of the calling ui/ folder, linked
# with Qt Widgets and the shared widget stand-ins.
function(quantora_ui_library target)
  cmake_parse_arguments(ARG "" "ALIAS" "DEPS" ${ARGN})
  quantora_folder_library(${target} ALIAS ${ARG_ALIAS}
    DEPS ${ARG_DEPS} Qt6::Widgets Qt6::PrintSupport)
endfunction()

# Longest a test may run before ctest ends it as failed: a test that waits
# for a window nobody closes fails instead of holding up the whole run.
set(QUANTORA_TEST_TIMEOUT 120 CACHE STRING "Seconds a test may run")

# quantora_discover_tests(<program> [PREFIX <p>] [FILTER <f>] [PACK <code>]
#                         ENVIRONMENT <NAME=value...>)
# Registers every test of the program (matching FILTER) with ctest under
# its own name, with a time limit and the given environment. The program's
# command line names the variables and the pack (PACK: "pseudo" or a pack's
# file code) so that the test main fails a test that did not get them.
function(quantora_discover_tests name)
  cmake_parse_arguments(ARG "" "PREFIX;FILTER;PACK" "ENVIRONMENT" ${ARGN})
  set(names)
  foreach(entry ${ARG_ENVIRONMENT})
    string(REGEX REPLACE "=.*" "" variable "${entry}")
    list(APPEND names ${variable})
  endforeach()
  list(JOIN names "," names)
  set(expected --expect-env=${names})
  if(ARG_PACK)
    list(APPEND expected --expect-pack=${ARG_PACK})
  endif()
  set(filter)
  if(ARG_FILTER)
    set(filter TEST_FILTER "${ARG_FILTER}")
  endif()
  string(MAKE_C_IDENTIFIER "${name}_${ARG_PREFIX}tests" list)
  # Parameters are named by their index: printed, a parameter without a
  # printer of its own shows its bytes, which differ from build to build.
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    TEST_PREFIX "${ARG_PREFIX}"
    ${filter}
    EXTRA_ARGS ${expected}
    TEST_LIST ${list}
    NO_PRETTY_VALUES
    PROPERTIES TIMEOUT ${QUANTORA_TEST_TIMEOUT}
    DISCOVERY_TIMEOUT 60)
  # gtest_discover_tests expands its PROPERTIES as a list twice more: an
  # environment of several variables would keep only the first. The
  # environment is set on the tests once ctest has read them instead.
  set(include ${CMAKE_CURRENT_BINARY_DIR}/${list}_environment.cmake)
  file(WRITE ${include}
    "if(${list})\n"
    "  set_tests_properties(\${${list}} PROPERTIES ENVIRONMENT [==[${ARG_ENVIRONMENT}]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})
endfunction()

# quantora_folder_tests(<name> [WIDGETS] DEPS <libs...>)
# One GoogleTest program from every .cpp in the calling tests/ folder.
# WIDGETS: the test main creates a QApplication, for tests of windows.
function(quantora_folder_tests name)
  cmake_parse_arguments(ARG "WIDGETS" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  quantora_precompile(${name} ${CMAKE_SOURCE_DIR}/tests/precompiled.h)
  if(ARG_WIDGETS)
    target_link_libraries(${name} PRIVATE quantora_testmain_widgets ${ARG_DEPS})
  else()
    target_link_libraries(${name} PRIVATE quantora_testmain ${ARG_DEPS})
  endif()
  set(environment QT_QPA_PLATFORM=offscreen QUANTORA_SOURCE_DIR=${CMAKE_SOURCE_DIR}
                  QUANTORA_BUILD_DIR=${CMAKE_BINARY_DIR})
  quantora_discover_tests(${name} ENVIRONMENT ${environment})
  if(ARG_WIDGETS)
    # The window walks once more under a pseudo language pack: every text
    # shown must have gone through the packs and fit its widget.
    set(walks "*ReadyForTheKeyboard*:*OpensWithTheCursor*")
    quantora_discover_tests(${name} PREFIX "Texts." FILTER "${walks}" PACK pseudo
      ENVIRONMENT ${environment} QUANTORA_PSEUDO_PACK=1)
    # And once under each shipped language pack (Keys.<pack>.<test>):
    # every mnemonic of a window or menu chooses one thing in every language.
    file(GLOB pack_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/quantora_*.ts)
    foreach(ts ${pack_sources})
      get_filename_component(pack ${ts} NAME_WE)
      string(REPLACE "quantora_" "" pack ${pack})
      quantora_discover_tests(${name} PREFIX "Keys.${pack}." FILTER "${walks}" PACK ${pack}
        ENVIRONMENT ${environment} QUANTORA_TEST_PACK=${pack})
    endforeach()
    if(TARGET quantora_translations)
      add_dependencies(${name} quantora_translations)
    endif()
  endif()
endfunction()
