# The layers of the program, lowest first. The model library of a folder may
# use the model libraries of its own layer and of the layers below it, never
# one above: the document saves what the drawing shows, the drawing never
# saves itself through a window. Folders named together share a layer. Every
# folder with a model library has a place here.
#
# The windows (the ui/ folders) stand above every model library, in the same
# order among themselves: the windows of a folder may use any model library
# and the windows of their own layer and of the layers below it. No model
# code uses a window. The checks below read both what the libraries link and
# what every source and header includes ("folder/..." names).
set(QUANTORA_LAYERS
  platform
  core
  "datafile dxfimport"
  geometry
  settings
  acoustic
  ceiling
  results
  document
  view
  systemdialogs
  annotations
  online
  shell)

# Folders of programs and their helpers that are not part of the layers:
# their libraries and executables may link whatever they need, widgets too.
set(QUANTORA_TOOL_FOLDERS tests bench tools fuzz)

# Every target defined in `dir` and the folders below it, into `out`.
function(_quantora_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _quantora_targets_below(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The targets that `target` links, aliases resolved, in `out`. Generator
# expressions other than $<LINK_ONLY:...> and plain library names are left out.
function(_quantora_direct_deps target out)
  get_target_property(kind ${target} TYPE)
  get_target_property(imported ${target} IMPORTED)
  set(items)
  if(NOT imported AND NOT kind STREQUAL "INTERFACE_LIBRARY")
    get_target_property(own ${target} LINK_LIBRARIES)
    if(own)
      list(APPEND items ${own})
    endif()
  endif()
  get_target_property(passed ${target} INTERFACE_LINK_LIBRARIES)
  if(passed)
    list(APPEND items ${passed})
  endif()
  set(deps)
  foreach(item ${items})
    if(item MATCHES "^\\$<LINK_ONLY:([^$<>]+)>$")
      set(item ${CMAKE_MATCH_1})
    endif()
    if(item MATCHES "^::@" OR item MATCHES "\\$<" OR NOT TARGET ${item})
      continue()
    endif()
    get_target_property(real ${item} ALIASED_TARGET)
    if(real)
      set(item ${real})
    endif()
    list(APPEND deps ${item})
  endforeach()
  list(REMOVE_DUPLICATES deps)
  set(${out} ${deps} PARENT_SCOPE)
endfunction()

# Walks everything `target` depends on, directly or through others. Sets
# `<prefix>_reached` to the targets reached and, for each reached target t,
# `<prefix>_via_<C identifier of t>` to the target it was reached from.
macro(_quantora_walk target prefix)
  set(${prefix}_reached)
  set(_quantora_queue ${target})
  while(_quantora_queue)
    list(POP_FRONT _quantora_queue _quantora_at)
    _quantora_direct_deps(${_quantora_at} _quantora_next)
    foreach(_quantora_dep ${_quantora_next})
      if(_quantora_dep STREQUAL "${target}" OR _quantora_dep IN_LIST ${prefix}_reached)
        continue()
      endif()
      list(APPEND ${prefix}_reached ${_quantora_dep})
      list(APPEND _quantora_queue ${_quantora_dep})
      string(MAKE_C_IDENTIFIER "${_quantora_dep}" _quantora_key)
      set(${prefix}_via_${_quantora_key} ${_quantora_at})
    endforeach()
  endwhile()
endmacro()

# The targets from `from` to `to` (both included) after _quantora_walk(from
# prefix), as a list.
function(_quantora_path from to prefix out)
  set(path ${to})
  set(at ${to})
  while(NOT at STREQUAL from)
    string(MAKE_C_IDENTIFIER "${at}" key)
    set(at ${${prefix}_via_${key}})
    list(PREPEND path ${at})
  endwhile()
  set(${out} ${path} PARENT_SCOPE)
endfunction()

# The folder of a target relative to the source tree, and what it is:
# "ui" (widgets of a folder), "tool" (tests, benchmarks, build tools),
# "program" (an executable of a folder) or "model".
function(_quantora_target_place target folder_out role_out)
  get_target_property(dir ${target} SOURCE_DIR)
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${dir})
  string(REPLACE "/" ";" parts "${folder}")
  set(role model)
  foreach(part ${parts})
    if(part IN_LIST QUANTORA_TOOL_FOLDERS)
      set(role tool)
    elseif(part STREQUAL "ui" AND NOT role STREQUAL "tool")
      set(role ui)
    endif()
  endforeach()
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "EXECUTABLE" AND role STREQUAL "model")
    set(role program)
  endif()
  set(${folder_out} "${folder}" PARENT_SCOPE)
  set(${role_out} ${role} PARENT_SCOPE)
endfunction()

# Whether code of the kind `from_role` ("model", "ui" or "program") at layer
# `from_layer` may use code of the kind `to_role` ("model" or "ui") at layer
# `to_layer`: TRUE or FALSE in `out`.
function(_quantora_may_use from_role from_layer to_role to_layer out)
  set(allowed TRUE)
  if(from_role STREQUAL "model")
    if(to_role STREQUAL "ui" OR to_layer GREATER from_layer)
      set(allowed FALSE)
    endif()
  elseif(to_role STREQUAL "ui" AND to_layer GREATER from_layer)
    set(allowed FALSE)
  endif()
  set(${out} ${allowed} PARENT_SCOPE)
endfunction()

# In the way `chain_var` (a list of targets), the first step from a library
# to one it may not use, as "a -> b: ..." in `out`; empty when there is none.
# A macro: it reads the tables of quantora_check_layers.
macro(_quantora_offence chain_var out)
  set(${out})
  set(_quantora_from)
  foreach(_quantora_to ${${chain_var}})
    if(_quantora_from AND _quantora_from IN_LIST units AND _quantora_to IN_LIST units)
      _quantora_may_use(${role_${_quantora_from}} ${layer_${_quantora_from}}
                        ${role_${_quantora_to}} ${layer_${_quantora_to}} _quantora_allowed)
      if(NOT _quantora_allowed)
        _quantora_describe(${_quantora_from} ${_quantora_to} _quantora_what)
        set(${out} "${_quantora_from} -> ${_quantora_to}: ${_quantora_what}")
        break()
      endif()
    endif()
    set(_quantora_from ${_quantora_to})
  endforeach()
endmacro()

# What is wrong when code of `from` uses code of `to`, in words, in `out`.
# Both are names the tables of quantora_check_layers know: targets, or
# "<folder>/" and "<folder>/ui/" for included files.
function(_quantora_describe from to out)
  set(what_from "${folder_${from}}/")
  set(what_to "${folder_${to}}/")
  if(role_${to} STREQUAL "ui" AND NOT role_${from} STREQUAL "model")
    set(text "${what_from} uses ${what_to}, windows of a higher layer")
  elseif(role_${to} STREQUAL "ui")
    set(text "${what_from} uses ${what_to}: model code uses no window")
  else()
    set(text "${what_from} uses ${what_to}, a higher layer")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The way `chain_var` from the last checked library on it before it first
# leaves them, in `out`.
macro(_quantora_leaving chain_var out)
  set(${out} ${${chain_var}})
  list(LENGTH ${out} _quantora_count)
  while(_quantora_count GREATER 2)
    list(GET ${out} 1 _quantora_next)
    if(NOT _quantora_next IN_LIST units)
      break()
    endif()
    list(POP_FRONT ${out})
    math(EXPR _quantora_count "${_quantora_count} - 1")
  endwhile()
endmacro()

# The first "#include" in the sources of the checked targets that names a
# file its code may not use, as "<file>:<line>: ..." in `out`; empty when
# there is none. Only "<folder>/..." names of the layered folders count; a
# name with "ui" after the folder is one of its windows. A macro: it reads
# the tables of quantora_check_layers.
macro(_quantora_first_include_offence out)
  set(${out})
  foreach(_quantora_target ${checked})
    get_target_property(_quantora_sources ${_quantora_target} SOURCES)
    get_target_property(_quantora_dir ${_quantora_target} SOURCE_DIR)
    foreach(_quantora_source ${_quantora_sources})
      if(_quantora_source MATCHES "\\$<" OR NOT _quantora_source MATCHES "\\.(cpp|h)$")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH _quantora_source BASE_DIRECTORY ${_quantora_dir} NORMALIZE)
      cmake_path(IS_PREFIX CMAKE_SOURCE_DIR ${_quantora_source} _quantora_ours)
      cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${_quantora_source} _quantora_generated)
      if(NOT _quantora_ours OR _quantora_generated OR NOT EXISTS ${_quantora_source})
        continue()
      endif()
      file(STRINGS ${_quantora_source} _quantora_lines
           REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/[^\"]*\"")
      foreach(_quantora_line ${_quantora_lines})
        string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" _quantora_name "${_quantora_line}")
        string(REPLACE "/" ";" _quantora_parts "${_quantora_name}")
        list(GET _quantora_parts 0 _quantora_folder)
        if(NOT DEFINED layer_of_${_quantora_folder})
          continue()
        endif()
        set(_quantora_kind model)
        list(LENGTH _quantora_parts _quantora_count)
        if(_quantora_count GREATER 2)
          list(GET _quantora_parts 1 _quantora_second)
          if(_quantora_second STREQUAL "ui")
            set(_quantora_kind ui)
          endif()
        endif()
        _quantora_may_use(${role_${_quantora_target}} ${layer_${_quantora_target}}
                          ${_quantora_kind} ${layer_of_${_quantora_folder}} _quantora_allowed)
        if(_quantora_allowed)
          continue()
        endif()
        # The line number, for the first offence only.
        file(READ ${_quantora_source} _quantora_text)
        string(FIND "${_quantora_text}" "${_quantora_line}" _quantora_at)
        string(SUBSTRING "${_quantora_text}" 0 ${_quantora_at} _quantora_before)
        string(REGEX REPLACE "[^\n]" "" _quantora_breaks "${_quantora_before}")
        string(LENGTH "${_quantora_breaks}" _quantora_number)
        math(EXPR _quantora_number "${_quantora_number} + 1")
        file(RELATIVE_PATH _quantora_file ${CMAKE_SOURCE_DIR} ${_quantora_source})
        set(folder_included ${_quantora_folder})
        set(role_included ${_quantora_kind})
        if(_quantora_kind STREQUAL "ui")
          set(folder_included ${_quantora_folder}/ui)
        endif()
        _quantora_describe(${_quantora_target} included _quantora_what)
        set(${out} "${_quantora_file}:${_quantora_number}: #include \"${_quantora_name}\": ${_quantora_what}")
        break()
      endforeach()
      if(${out})
        break()
      endif()
    endforeach()
    if(${out})
      break()
    endif()
  endforeach()
endmacro()

# Fails the configuration when code of a folder uses code it may not: naming
# each library that links one it may not use (a model library one of a higher
# layer or a window library, a window library the windows of a higher layer),
# each library outside the ui/ folders that links Qt Widgets, and the first
# source or header, with its line, that includes a file it may not use. Called
# once every target exists.
function(quantora_check_layers)
  set(rank 0)
  foreach(layer ${QUANTORA_LAYERS})
    string(REPLACE " " ";" folders "${layer}")
    foreach(folder ${folders})
      set(layer_of_${folder} ${rank})
    endforeach()
    math(EXPR rank "${rank} + 1")
  endforeach()

  _quantora_targets_below(${CMAKE_SOURCE_DIR} targets)
  # The libraries checked ("units": model and window libraries) and, beside
  # them, the programs whose sources are checked too ("checked").
  set(units)
  set(checked)
  set(problems)
  foreach(target ${targets})
    get_target_property(kind ${target} TYPE)
    if(NOT kind MATCHES "LIBRARY$" AND NOT kind STREQUAL "EXECUTABLE")
      continue()
    endif()
    _quantora_target_place(${target} folder role)
    if(role STREQUAL "tool")
      continue()
    endif()
    string(REGEX REPLACE "/.*$" "" top "${folder}")
    if(NOT DEFINED layer_of_${top} OR (role STREQUAL "model" AND NOT folder STREQUAL top))
      list(APPEND problems "${target} (${folder}/): the folder has no place in QUANTORA_LAYERS")
      continue()
    endif()
    set(layer_${target} ${layer_of_${top}})
    set(role_${target} ${role})
    set(folder_${target} ${folder})
    list(APPEND checked ${target})
    if(NOT role STREQUAL "program")
      list(APPEND units ${target})
    endif()
  endforeach()

  foreach(target ${units})
    _quantora_walk(${target} walk)
    foreach(dep ${walk_reached})
      if(dep IN_LIST units)
        _quantora_may_use(${role_${target}} ${layer_${target}} ${role_${dep}} ${layer_${dep}}
                          allowed)
        if(NOT allowed)
          _quantora_path(${target} ${dep} walk chain)
          _quantora_offence(chain text)
          if(NOT text)
            _quantora_leaving(chain rest)
            list(GET rest 0 from)
            list(GET rest 1 to)
            set(text "${from} -> ${to}: ${folder_${from}}/ reaches what it may not use through ${to}, which is no library of the layers")
          endif()
          list(APPEND problems "${text}")
        endif()
      endif()
      if(dep STREQUAL "Qt6::Widgets" AND role_${target} STREQUAL "model")
        _quantora_path(${target} ${dep} walk chain)
        _quantora_leaving(chain rest)
        list(GET rest 0 from)
        list(JOIN rest " -> " text)
        list(APPEND problems "${text}: Qt Widgets in ${folder_${from}}/, outside a ui/ folder")
      endif()
    endforeach()
  endforeach()

  _quantora_first_include_offence(include_problem)
  if(include_problem)
    list(APPEND problems "${include_problem}")
  endif()

  if(problems)
    list(REMOVE_DUPLICATES problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "The folders' code breaks the layer order (cmake/QuantoraLayers.cmake):\n  ${text}")
  endif()
endfunction()
