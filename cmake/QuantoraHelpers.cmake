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
  elseif(sources)
    add_library(${target} STATIC ${sources})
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
  if(ARG_WIDGETS)
    target_link_libraries(${name} PRIVATE quantora_testmain_widgets ${ARG_DEPS})
  else()
    target_link_libraries(${name} PRIVATE quantora_testmain ${ARG_DEPS})
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUANTORA_SOURCE_DIR=${CMAKE_SOURCE_DIR};QUANTORA_BUILD_DIR=${CMAKE_BINARY_DIR}"
    DISCOVERY_TIMEOUT 60)
  if(ARG_WIDGETS)
    # The window walks once more under a pseudo language pack: every text
    # shown must have gone through the packs and fit its widget.
    gtest_discover_tests(${name}
      WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
      TEST_PREFIX "Texts."
      TEST_FILTER "*ReadyForTheKeyboard*:*OpensWithTheCursor*"
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUANTORA_PSEUDO_PACK=1;QUANTORA_SOURCE_DIR=${CMAKE_SOURCE_DIR};QUANTORA_BUILD_DIR=${CMAKE_BINARY_DIR}"
      DISCOVERY_TIMEOUT 60)
    # And once under each shipped language pack (Keys.<pack>.<program>):
    # every mnemonic of a window or menu chooses one thing in every language.
    file(GLOB pack_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/quantora_*.ts)
    foreach(ts ${pack_sources})
      get_filename_component(pack ${ts} NAME_WE)
      string(REPLACE "quantora_" "" pack ${pack})
      add_test(NAME Keys.${pack}.${name}
        COMMAND ${name} --gtest_filter=*ReadyForTheKeyboard*:*OpensWithTheCursor*
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
      set_tests_properties(Keys.${pack}.${name} PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;QUANTORA_TEST_PACK=${pack};QUANTORA_SOURCE_DIR=${CMAKE_SOURCE_DIR};QUANTORA_BUILD_DIR=${CMAKE_BINARY_DIR}")
    endforeach()
    if(TARGET quantora_translations)
      add_dependencies(${name} quantora_translations)
    endif()
  endif()
endfunction()
