# Precompiled headers, for the file-by-file build (-DQUZERIN_UNITY_BUILD=OFF):
# the standard, Qt and GoogleTest headers that nearly every unit includes are
# parsed once per target instead of once per unit. Only headers from outside
# the tree go in, so that editing one of ours never rebuilds a precompiled
# header. Build file by file with -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON to
# check that every unit still includes what it uses.
set(QUZERIN_PCH_STANDARD
  <algorithm> <array> <cmath> <cstdint> <cstdio> <filesystem> <fstream> <functional> <iostream>
  <map> <memory> <optional> <sstream> <string> <string_view> <variant> <vector>)
set(QUZERIN_PCH_QT
  <QApplication> <QCheckBox> <QComboBox> <QDialog> <QGridLayout> <QGroupBox> <QHBoxLayout>
  <QImage> <QLabel> <QLineEdit> <QPainter> <QPlainTextEdit> <QPushButton> <QRadioButton>
  <QString> <QTimer> <QVBoxLayout> <QWidget>)
set(QUZERIN_PCH_TEST <gtest/gtest.h>)
set(QUZERIN_PCH_QT_TEST <QTest> <QTemporaryDir> <QFile> <QDir> <QAction> <QProcess>)

# ccache serves units built on a precompiled header when it may ignore the
# header's defines and time stamps (scripts/build.sh sets CCACHE_SLOPPINESS)
# and sees the header through -fpch-preprocess.
# A unity build (cmake/unity_build.cmake) parses the headers once per batch
# anyway; there the precompiled headers cost more to build and load than
# they save, and are left out.
function(quzerin_precompile target)
  if(QUZERIN_UNITY_BUILD)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE ${ARGN})
  if(CMAKE_CXX_COMPILER_LAUNCHER AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
endfunction()
