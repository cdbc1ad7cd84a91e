# The layers of the program, lowest first. The model library of a folder may
# use the model libraries of its own layer and of the layers below it, never
# one above: the document saves what the drawing shows, the drawing never
# saves itself through a window. Folders named together share a layer. Every
# folder with a model library has a place here.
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
# "ui" (widgets of a folder), "tool" (tests, benchmarks, build tools) or
# "model".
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
  set(${folder_out} "${folder}" PARENT_SCOPE)
  set(${role_out} ${role} PARENT_SCOPE)
endfunction()

# In the way `chain_var` (a list of targets), the first step from a model
# library up to one of a higher layer, as "a -> b: ..." in `out`; empty when
# there is none. A macro: it reads the layer table of quantora_check_layers.
macro(_quantora_offence chain_var out)
  set(${out})
  set(_quantora_from)
  foreach(_quantora_to ${${chain_var}})
    if(_quantora_from AND _quantora_from IN_LIST models AND _quantora_to IN_LIST models
       AND layer_${_quantora_to} GREATER layer_${_quantora_from})
      set(${out} "${_quantora_from} -> ${_quantora_to}: ${folder_${_quantora_from}}/ uses ${folder_${_quantora_to}}/, a higher layer")
      break()
    endif()
    set(_quantora_from ${_quantora_to})
  endforeach()
endmacro()

# The way `chain_var` from the last model library on it before it first
# leaves the model libraries, in `out`.
macro(_quantora_leaving chain_var out)
  set(${out} ${${chain_var}})
  list(LENGTH ${out} _quantora_count)
  while(_quantora_count GREATER 2)
    list(GET ${out} 1 _quantora_next)
    if(NOT _quantora_next IN_LIST models)
      break()
    endif()
    list(POP_FRONT ${out})
    math(EXPR _quantora_count "${_quantora_count} - 1")
  endwhile()
endmacro()

# Fails the configuration, naming each offending dependency, when a model
# library depends on a library of a higher layer, or when a library outside
# the ui/ folders (and the tools) links Qt Widgets. Called once every target
# exists.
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
  # The model libraries and their layers.
  set(models)
  set(problems)
  foreach(target ${targets})
    get_target_property(kind ${target} TYPE)
    if(NOT kind MATCHES "LIBRARY$")
      continue()
    endif()
    _quantora_target_place(${target} folder role)
    if(NOT role STREQUAL "model")
      continue()
    endif()
    if(NOT DEFINED layer_of_${folder})
      list(APPEND problems "${target} (${folder}/): the folder has no place in QUANTORA_LAYERS")
      continue()
    endif()
    list(APPEND models ${target})
    set(layer_${target} ${layer_of_${folder}})
    set(folder_${target} ${folder})
  endforeach()

  foreach(target ${targets})
    if(NOT target IN_LIST models)
      continue()
    endif()
    set(folder ${folder_${target}})
    _quantora_walk(${target} walk)
    foreach(dep ${walk_reached})
      if(dep IN_LIST models AND layer_${dep} GREATER layer_${target})
        _quantora_path(${target} ${dep} walk chain)
        _quantora_offence(chain text)
        if(NOT text)
          _quantora_leaving(chain rest)
          list(GET rest 0 from)
          list(GET rest 1 to)
          set(text "${from} -> ${to}: ${folder_${from}}/ reaches higher layers through ${to}, which is no model library")
        endif()
        list(APPEND problems "${text}")
      endif()
      if(dep STREQUAL "Qt6::Widgets")
        _quantora_path(${target} ${dep} walk chain)
        _quantora_leaving(chain rest)
        list(GET rest 0 from)
        list(JOIN rest " -> " text)
        list(APPEND problems "${text}: Qt Widgets in ${folder_${from}}/, outside a ui/ folder")
      endif()
    endforeach()
  endforeach()

  if(problems)
    list(REMOVE_DUPLICATES problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "The folders' libraries break the layer order (cmake/QuantoraLayers.cmake):\n  ${text}")
  endif()
endfunction()
