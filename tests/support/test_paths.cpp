/*
 * Defines the test folders from build-time macros; the binary path is empty when
 * QUZERIN_BINARY_PATH is not defined.
 */
#include "test_paths.h"

namespace quzerin_test {
const char* const kTestDataDir = QUZERIN_TEST_DATA_DIR;
const char* const kExamplesDir = QUZERIN_EXAMPLES_DIR;
#ifdef QUZERIN_BINARY_PATH
const char* const kBinaryPath = QUZERIN_BINARY_PATH;
#else
const char* const kBinaryPath = "";
#endif
const char* const kFuzzRegressionsDir = QUZERIN_FUZZ_REGRESSIONS_DIR;
}  // namespace quzerin_test
