# Makes a small tree of layered folders for the case CASE, configures it with
# cmake/QuantoraLayers.cmake and compares what the configuration says with
# what the case expects: success, or a failure naming the offence.
#   cmake -DCASE=<case> -DQUANTORA_CMAKE_DIR=<cmake folder> -DWORK=<scratch folder> -P <this file>
# The tree: platform/, settings/, document/, results/ and online/, each a
# model library whose source includes its own header and one of the layer
# below; settings/, results/ and online/ have windows (ui/) too. The
# libraries are interface libraries, so that nothing needs a compiler.

# Each file as "<name>=<text>", each library as "<folder>=<what it links>".
set(files
  "platform/platformfile.h="
  "settings/settingsfile.h="
  "settings/settingsfile.cpp=#include \"settings/settingsfile.h\"\n#include \"platform/platformfile.h\"\n"
  "settings/ui/settingspage.h=#include \"settings/settingsfile.h\"\n"
  "document/documentfile.h=#include \"settings/settingsfile.h\"\n"
  "results/resultsfile.h=#include \"platform/platformfile.h\"\n"
  "results/ui/resultspage.cpp=// The page.\n#include \"results/resultsfile.h\"\n#include \"settings/ui/settingspage.h\"\n"
  "online/onlinefile.h=#include \"results/resultsfile.h\"\n"
  "online/ui/onlinepage.h=#include \"results/ui/resultspage.h\"\n")
set(links
  "platform="
  "settings=platform"
  "document=settings"
  "results=platform"
  "online=results"
  "settings/ui=settings"
  "results/ui=results settings_ui"
  "online/ui=online results_ui")
set(expected "")

# Each case changes the tree: a line added to a file, or a library linked.
if(CASE STREQUAL "Ordered")
elseif(CASE STREQUAL "WindowUsesAHigherModel")
  # Windows stand above every model library.
  set(add_to "results/ui/resultspage.cpp")
  set(add_line "#include \"document/documentfile.h\"")
elseif(CASE STREQUAL "ModelIncludesAHigherModel")
  set(add_to "settings/settingsfile.cpp")
  set(add_line "#include \"document/documentfile.h\"")
  set(expected "settings/settingsfile.cpp:3: #include \"document/documentfile.h\": settings/ uses document/, a higher layer")
elseif(CASE STREQUAL "ModelIncludesAWindow")
  set(add_to "settings/settingsfile.cpp")
  set(add_line "#include \"settings/ui/settingspage.h\"")
  set(expected "settings/settingsfile.cpp:3: #include \"settings/ui/settingspage.h\": settings/ uses settings/ui/: model code uses no window")
elseif(CASE STREQUAL "WindowIncludesHigherWindows")
  set(add_to "results/ui/resultspage.cpp")
  set(add_line "#  include \"online/ui/onlinepage.h\"  // the dialog")
  set(expected "results/ui/resultspage.cpp:4: #include \"online/ui/onlinepage.h\": results/ui/ uses online/ui/, windows of a higher layer")
elseif(CASE STREQUAL "ModelLinksAHigherModel")
  list(APPEND links "results=document")
  set(expected "results -> document: results/ uses document/, a higher layer")
elseif(CASE STREQUAL "WindowLinksHigherWindows")
  list(APPEND links "settings/ui=online_ui")
  set(expected "settings_ui -> online_ui: settings/ui/ uses online/ui/, windows of a higher layer")
else()
  message(FATAL_ERROR "No such case: ${CASE}")
endif()

file(REMOVE_RECURSE ${WORK})
set(tree ${WORK}/tree)
foreach(file ${files})
  string(REGEX REPLACE "=.*$" "" name "${file}")
  string(REGEX REPLACE "^[^=]*=" "" text "${file}")
  string(REPLACE "\\n" "\n" text "${text}")
  if(name STREQUAL "${add_to}")
    string(APPEND text "${add_line}\n")
  endif()
  file(WRITE ${tree}/${name} "${text}")
endforeach()

# One CMakeLists.txt per folder with its library; a folder's links gathered.
set(folders)
foreach(link ${links})
  string(REGEX REPLACE "=.*$" "" folder "${link}")
  string(REGEX REPLACE "^[^=]*=" "" deps "${link}")
  string(REPLACE "/" "_" key ${folder})
  list(APPEND folders ${folder})
  string(APPEND deps_${key} " ${deps}")
endforeach()
list(REMOVE_DUPLICATES folders)
set(top "cmake_minimum_required(VERSION 3.25)\nproject(LayerTree NONE)\n")
string(APPEND top "list(APPEND CMAKE_MODULE_PATH \"${QUANTORA_CMAKE_DIR}\")\n")
foreach(folder ${folders})
  string(REPLACE "/" "_" target ${folder})
  file(GLOB sources RELATIVE ${tree}/${folder} ${tree}/${folder}/*.h ${tree}/${folder}/*.cpp)
  file(WRITE ${tree}/${folder}/CMakeLists.txt
       "add_library(${target} INTERFACE ${sources})\ntarget_link_libraries(${target} INTERFACE ${deps_${target}})\n")
  string(APPEND top "add_subdirectory(${folder})\n")
endforeach()
string(APPEND top "include(QuantoraLayers)\nquantora_check_layers()\n")
file(WRITE ${tree}/CMakeLists.txt "${top}")

execute_process(COMMAND ${CMAKE_COMMAND} -S ${tree} -B ${WORK}/build
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
# CMake wraps long messages: compare with the lines joined.
string(REGEX REPLACE "[ \n]+" " " said "${output}")
if(expected STREQUAL "")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "The tree of ${CASE} was refused:\n${output}")
  endif()
else()
  string(FIND "${said}" "${expected}" at)
  if(result EQUAL 0 OR at LESS 0)
    message(FATAL_ERROR "Expected the configuration of ${CASE} to fail with\n  ${expected}\nit said:\n${output}")
  endif()
endif()
