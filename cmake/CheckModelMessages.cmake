# Fails when code of the engine and the project shows a message itself: the
# model code of every folder of the layers from platform up to document
# (cmake/QuantoraLayers.cmake), outside the ui/ folders. Below the dialog
# models, code returns what went wrong (CUserMessages) and the caller that
# faces the user shows it through the user-interface seam;
# what arises where no caller could be handed it (the database layer, the
# profile, the per-user data folder, the command router) is reported
# (ReportUserMessages) to the handler the program installs.
# Run as: cmake -DSOURCE_DIR=<tree> -P CheckModelMessages.cmake
cmake_minimum_required(VERSION 3.20)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

# The folders of the layers up to the document's; the layers above it (the
# drawing view's commands, the dialogs of the ceiling systems, the shell)
# face the user themselves.
include(${CMAKE_CURRENT_LIST_DIR}/QuantoraLayers.cmake)
set(folders)
foreach(layer ${QUANTORA_LAYERS})
  separate_arguments(layer_folders UNIX_COMMAND "${layer}")
  list(APPEND folders ${layer_folders})
  if("document" IN_LIST layer_folders)
    break()
  endif()
endforeach()
# The seam itself, and the dialog and page models, which ask the user through it.
set(allowed
  platform/uiseam.h platform/uiseam.cpp
  platform/usermessages.h platform/usermessages.cpp
  settings/generalpropmodel.cpp settings/languagepropmodel.cpp
  acoustic/acusticdlgmodel.cpp acoustic/basematdlgmodel.cpp
  acoustic/dlgnewtreatceilingmodel.cpp acoustic/dlgnewtreatmentmodel.cpp
  acoustic/reverberationpanelmodel.cpp)

foreach(folder ${folders})
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}
       ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
  foreach(file ${files})
    if(file MATCHES "/ui/" OR file IN_LIST allowed)
      continue()
    endif()
    file(READ ${SOURCE_DIR}/${file} content)
    string(REGEX MATCH "[^A-Za-z0-9_](ShowMessages?|AskWithDefault|MessageBox|MessageBoxWithDefault)\\("
           call "${content}")
    if(call)
      string(FIND "${content}" "${call}" at)
      string(SUBSTRING "${content}" 0 ${at} before)
      string(REGEX MATCHALL "\n" breaks "${before}")
      list(LENGTH breaks line)
      math(EXPR line "${line} + 1")
      message(FATAL_ERROR "${file}:${line}: shows a message itself; return it (CUserMessages) "
                          "for the caller that faces the user to show")
    endif()
  endforeach()
endforeach()
