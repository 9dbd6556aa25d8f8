# Declarative registration of the client's C++ types in the QML module
# "corvane" (content/).
#
# A client library whose classes carry QML_ELEMENT, QML_NAMED_ELEMENT,
# QML_SINGLETON or QML_UNCREATABLE calls corvane_qml_types(<target>) in its
# folder. The module then links that library and registers those classes
# itself: nothing is registered by hand. The registration includes each
# header by its file name, so such headers sit directly in the library's
# folder.
function(corvane_qml_types target)
  qt_extract_metatypes(${target})
  set_property(GLOBAL APPEND PROPERTY CORVANE_QML_TYPE_TARGETS ${target})
endfunction()

# Gives the module <module> (before qt_add_qml_module runs on it) the
# metatypes of every library announced with corvane_qml_types, so that its
# type registration covers their classes, and links those libraries.
function(corvane_qml_module_types module)
  get_property(targets GLOBAL PROPERTY CORVANE_QML_TYPE_TARGETS)
  set(inputs "")
  foreach(t IN LISTS targets)
    get_target_property(file ${t} INTERFACE_QT_META_TYPES_BUILD_FILE)
    list(APPEND inputs "${file}")
    get_target_property(dir ${t} SOURCE_DIR)
    target_include_directories(${module} PRIVATE "${dir}")
  endforeach()
  set(merged "${CMAKE_CURRENT_BINARY_DIR}/meta_types/${module}_client_metatypes.json")
  add_custom_command(OUTPUT "${merged}"
    COMMAND ${CMAKE_COMMAND} "-DOUTPUT=${merged}" "-DINPUTS=${inputs}"
            -P "${PROJECT_SOURCE_DIR}/cmake/merge_metatypes.cmake"
    DEPENDS ${inputs} "${PROJECT_SOURCE_DIR}/cmake/merge_metatypes.cmake"
    COMMENT "Collecting the client's QML types for ${module}"
    VERBATIM)
  set_target_properties(${module} PROPERTIES INTERFACE_QT_META_TYPES_BUILD_FILE "${merged}")
  target_link_libraries(${module} PUBLIC ${targets})
endfunction()
