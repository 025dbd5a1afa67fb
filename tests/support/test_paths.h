#pragma once
// Folders the tests read from. They are compiled into one small source file
// only, so that every other test object is the same wherever the tree lies
// and the compiler cache can share it between checkouts.
namespace quzerin_test {
extern const char* const kTestDataDir;
extern const char* const kExamplesDir;
extern const char* const kBinaryPath;
extern const char* const kFuzzRegressionsDir;
}  // namespace quzerin_test

#define QUZERIN_TEST_DATA (::quzerin_test::kTestDataDir)
#define QUZERIN_EXAMPLES (::quzerin_test::kExamplesDir)
#define QUZERIN_BINARY (::quzerin_test::kBinaryPath)
#define QUZERIN_FUZZ_REGRESSIONS (::quzerin_test::kFuzzRegressionsDir)
