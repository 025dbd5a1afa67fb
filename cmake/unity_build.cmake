# Unity batches: the sources of each target are compiled a few at a time as
# one unit, so the Qt, GoogleTest and standard headers are parsed once per
# batch instead of once per file. This is most of what a cold build costs.
# File-local helpers (anonymous namespaces, statics) must therefore have
# names that no other file of the same target uses.
# -DQUZERIN_UNITY_BUILD=OFF compiles every file on its own (with precompiled
# headers instead), which rebuilds less after editing a single file.
# The Windows cross build of the core (scripts/windows-core.sh) compiles file
# by file, as it was proven under Wine.
#
# The batch files are written here rather than by CMake's own unity build,
# which names every source by its absolute path: a batch that includes
# "../../src/x.cpp" relative to the build folder reads the same in every
# checkout, so ccache serves one checkout's batches to another
# (scripts/build.sh sets CCACHE_BASEDIR for the command lines).
if(CMAKE_CROSSCOMPILING)
  set(QUZERIN_UNITY_DEFAULT OFF)
else()
  set(QUZERIN_UNITY_DEFAULT ON)
endif()
option(QUZERIN_UNITY_BUILD "Compile the sources of each target in batches" ${QUZERIN_UNITY_DEFAULT})
set(QUZERIN_UNITY_BATCH_SIZE 16)

# Replaces the C++ sources of TARGET by batch files of QUZERIN_UNITY_BATCH_SIZE
# sources each, in the order the target lists them. Sources with compile
# properties of their own stay single units, as with CMake's unity build.
function(quzerin_unity_batches target)
  if(NOT QUZERIN_UNITY_BUILD)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(batch_dir ${CMAKE_BINARY_DIR}/unity/${target})
  file(MAKE_DIRECTORY ${batch_dir})
  set(batch_text "")
  set(batch_count 0)
  set(batch_index 0)
  set(batches "")
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.(cpp|cxx|cc)$" OR source MATCHES "^\\$<")
      continue()
    endif()
    if(NOT IS_ABSOLUTE "${source}")
      set(source "${source_dir}/${source}")
    endif()
    set(own_properties "")
    foreach(property COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS INCLUDE_DIRECTORIES SKIP_UNITY_BUILD_INCLUSION GENERATED)
      get_source_file_property(value "${source}" ${property})
      if(value)
        set(own_properties "${value}")
      endif()
    endforeach()
    if(own_properties)
      continue()
    endif()
    file(RELATIVE_PATH relative "${batch_dir}" "${source}")
    string(APPEND batch_text "#include \"${relative}\"\n")
    set_source_files_properties("${source}" TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
    math(EXPR batch_count "${batch_count} + 1")
    if(batch_count EQUAL QUZERIN_UNITY_BATCH_SIZE)
      set(batch_file ${batch_dir}/batch_${batch_index}.cpp)
      file(CONFIGURE OUTPUT ${batch_file} CONTENT "${batch_text}" @ONLY)
      list(APPEND batches ${batch_file})
      math(EXPR batch_index "${batch_index} + 1")
      set(batch_text "")
      set(batch_count 0)
    endif()
  endforeach()
  if(batch_count GREATER 0)
    set(batch_file ${batch_dir}/batch_${batch_index}.cpp)
    file(CONFIGURE OUTPUT ${batch_file} CONTENT "${batch_text}" @ONLY)
    list(APPEND batches ${batch_file})
  endif()
  target_sources(${target} PRIVATE ${batches})
endfunction()
