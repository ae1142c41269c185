# The layers of src/ as a graph, lowest first: what each one uses, the
# layers whose headers it includes and the Qt modules it needs. Each layer
# is a static library that links exactly these (src/CMakeLists.txt), so its
# include path holds those layers and the ones they use in turn, and no
# other: an include from a layer above, or from one beside it that it does
# not use, fails to build. The tests link a layer the same way
# (tests/CMakeLists.txt); CheckLayers.cmake reads every source file against
# this table.
#
# A new edge is one more name in a MODORA_USES_<layer> line, and only a
# layer listed before may be named (ModoraCheckLayerGraph refuses the rest).
set(MODORA_LAYERS theory platform document patterns neck playback listening practice ui app)

set(MODORA_USES_theory "")
set(MODORA_USES_platform "")
set(MODORA_USES_document theory platform)
set(MODORA_USES_patterns theory document)
set(MODORA_USES_neck theory platform document patterns)
set(MODORA_USES_playback theory document patterns)
# The two reach their modules through the late-module loader
# (platform/LateModule.h); neither needs the player.
set(MODORA_USES_listening theory platform)
set(MODORA_USES_practice theory platform)
set(MODORA_USES_ui theory platform document patterns neck playback listening practice)
set(MODORA_USES_app theory platform document patterns neck playback listening practice ui)

set(MODORA_QT_theory "")
set(MODORA_QT_platform Core Gui Widgets)
set(MODORA_QT_document Core)
set(MODORA_QT_patterns Core)
set(MODORA_QT_neck Core Gui)
set(MODORA_QT_playback Core)
set(MODORA_QT_listening Core)
set(MODORA_QT_practice Core)
set(MODORA_QT_ui Core Gui Widgets PrintSupport)
set(MODORA_QT_app Core Gui Widgets PrintSupport Svg)

# Fails unless every layer uses only layers listed before it.
function(ModoraCheckLayerGraph)
  set(seen "")
  set(faults "")
  foreach(layer ${MODORA_LAYERS})
    foreach(used ${MODORA_USES_${layer}})
      if(NOT used IN_LIST seen)
        string(APPEND faults "  ${layer} uses ${used}, which is not a layer below it\n")
      endif()
    endforeach()
    list(APPEND seen ${layer})
  endforeach()
  if(faults)
    message(FATAL_ERROR "The layers' graph has an edge upward or to no layer:\n${faults}")
  endif()
endfunction()

# In <out>: the layers <layer> reaches, itself and all it uses in turn.
function(ModoraLayerClosure out layer)
  set(reached ${layer})
  set(todo ${MODORA_USES_${layer}})
  while(todo)
    list(POP_FRONT todo next)
    if(NOT next IN_LIST reached)
      list(APPEND reached ${next})
      list(APPEND todo ${MODORA_USES_${next}})
    endif()
  endwhile()
  set(${out} ${reached} PARENT_SCOPE)
endfunction()

# In <out>: the Qt modules the layers of <layer>'s closure need.
function(ModoraLayerQt out layer)
  ModoraLayerClosure(reached ${layer})
  set(modules "")
  foreach(l ${reached})
    list(APPEND modules ${MODORA_QT_${l}})
  endforeach()
  list(REMOVE_DUPLICATES modules)
  set(${out} ${modules} PARENT_SCOPE)
endfunction()
