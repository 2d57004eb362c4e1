# hexpop_unity_groups(TARGET): when CMAKE_UNITY_BUILD is on, compiles TARGET's sources a folder at a
# time, in units of at most HEXPOP_UNITY_MAX_FILES files. A file only ever shares a unit with files
# of its own folder, so a file added elsewhere cannot break the build; within one folder, two files
# must not give the same name to file-scope helpers (anonymous namespaces and statics included).
set(HEXPOP_UNITY_MAX_FILES 12 CACHE STRING "Most source files compiled as one unit in a unity build")

function(hexpop_unity_groups target)
  if(NOT CMAKE_UNITY_BUILD)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(folders "")
  foreach(source IN LISTS sources)
    get_filename_component(folder "${source}" DIRECTORY)
    file(RELATIVE_PATH folder "${CMAKE_SOURCE_DIR}" "${folder}")
    string(MAKE_C_IDENTIFIER "${folder}" key)
    list(APPEND folders ${key})
    list(APPEND "files_${key}" "${source}")
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(key IN LISTS folders)
    set(files ${files_${key}})
    list(SORT files)
    list(LENGTH files count)
    # Units of one folder are of even size, so no unit is left with a single straggler.
    math(EXPR units "(${count} + ${HEXPOP_UNITY_MAX_FILES} - 1) / ${HEXPOP_UNITY_MAX_FILES}")
    set(index 0)
    foreach(source IN LISTS files)
      math(EXPR unit "${index} * ${units} / ${count}")
      set_source_files_properties("${source}" TARGET_DIRECTORY ${target}
        PROPERTIES UNITY_GROUP "${key}_${unit}")
      math(EXPR index "${index} + 1")
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
  # gcc trusts helpers of the main file not to be defined twice, and in a unit that is the unit
  # file alone: a coroutine in an anonymous namespace of a folded-in source would be reported.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()
