# Unity batches: the sources of each target are compiled a few at a time as
# one unit, so the Qt, GoogleTest and standard headers are parsed once per
# batch instead of once per file. This is most of what a cold build costs.
# File-local helpers (anonymous namespaces, statics) must therefore have
# names that no other file of the same target uses.
# -DQUZERIN_UNITY_BUILD=OFF compiles every file on its own (with precompiled
# headers instead), which rebuilds less after editing a single file.
# The Windows cross build of the core (scripts/windows-core.sh) compiles file
# by file, as it was proven under Wine.
if(CMAKE_CROSSCOMPILING)
  set(QUZERIN_UNITY_DEFAULT OFF)
else()
  set(QUZERIN_UNITY_DEFAULT ON)
endif()
option(QUZERIN_UNITY_BUILD "Compile the sources of each target in batches" ${QUZERIN_UNITY_DEFAULT})
if(QUZERIN_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)
endif()
