# Runs cmake/CheckModelMessages.cmake on a small tree of its own for the case
# CASE and compares its outcome with what the case expects: success, or a
# failure naming the file and line of the offending call.
#   cmake -DCASE=<case> -DQUANTORA_CMAKE_DIR=<cmake folder> -DWORK=<scratch folder> -P <this file>
# The tree: a file of the engine in platform/, datafile/, dxfimport/,
# acoustic/ and document/, a window in acoustic/ui/ and a dialog model of
# acoustic/ that ask the user, and a command of view/ (above the engine) that
# shows a message.

set(expected "")

# Each case adds one line to one file.
if(CASE STREQUAL "Clean")
elseif(CASE STREQUAL "AcousticShowsAMessage")
  set(add_to "acoustic/roomreverberation.cpp")
  set(add_line "void Tell() { UserInterface().MessageBox(QString()); }")
  set(expected "acoustic/roomreverberation.cpp:5: shows a message itself")
elseif(CASE STREQUAL "AcousticShowsMessages")
  set(add_to "acoustic/roomreverberation.cpp")
  set(add_line "void Tell(const CUserMessages& m) { ShowMessages(m); }")
  set(expected "acoustic/roomreverberation.cpp:5: shows a message itself")
elseif(CASE STREQUAL "DatafileAsks")
  set(add_to "datafile/datafile.cpp")
  set(add_line "int Ask() { return AskWithDefault(1, IUserInterface::YesNo, 0, 0); }")
  set(expected "datafile/datafile.cpp:3: shows a message itself")
elseif(CASE STREQUAL "DxfimportShowsAMessage")
  set(add_to "dxfimport/dxfreader.cpp")
  set(add_line "void Tell() { ShowMessage(QString()); }")
  set(expected "dxfimport/dxfreader.cpp:3: shows a message itself")
elseif(CASE STREQUAL "DocumentShowsAMessage")
  set(add_to "document/quantoradoc.cpp")
  set(add_line "void Tell() { ShowMessage(1); }")
  set(expected "document/quantoradoc.cpp:3: shows a message itself")
else()
  message(FATAL_ERROR "No such case: ${CASE}")
endif()

# Writes file `name` of the tree with `text`, and the case's line when the
# case adds it there.
function(tree_file name text)
  if(name STREQUAL "${add_to}")
    string(APPEND text "${add_line}\n")
  endif()
  file(WRITE ${WORK}/${name} "${text}")
endfunction()

file(REMOVE_RECURSE ${WORK})
set(ask "  UserInterface().MessageBox(text, IUserInterface::YesNo);\n")
tree_file(platform/units.cpp "// Units.\nint Units() { return 0; }\n")
tree_file(datafile/datafile.cpp "// A data file.\nint Read() { return 0; }\n")
tree_file(dxfimport/dxfreader.cpp "// A reader.\nint Read() { return 0; }\n")
tree_file(acoustic/roomreverberation.cpp
          "// The times.\nint Count(CUserMessages* messages) {\n  return 0;\n}\n")
tree_file(acoustic/ui/acousticgraph.cpp "// A window.\nvoid Save() {\n${ask}}\n")
tree_file(acoustic/reverberationpanelmodel.cpp "// A page model.\nvoid Play() {\n${ask}}\n")
tree_file(document/quantoradoc.cpp "// The document.\nint Load() { return 0; }\n")
tree_file(view/roomtools.cpp "// A command.\nvoid Tell() { ShowMessage(1); }\n")

execute_process(
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK} -P ${QUANTORA_CMAKE_DIR}/CheckModelMessages.cmake
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(expected STREQUAL "")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "The check failed on a tree without an offence:\n${out}${err}")
  endif()
elseif(result EQUAL 0)
  message(FATAL_ERROR "The check passed; expected: ${expected}")
else()
  string(REGEX REPLACE "[ \n]+" " " said "${err}")
  string(FIND "${said}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The check failed otherwise; expected: ${expected}\nit said:\n${err}")
  endif()
endif()
