// How a failure becomes a result code, and what the loader hears.
#include "frame/export_guard.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "frame/library.hpp"
#include "quendo32.h"

namespace quendo {
namespace {

template <class Failure>
std::vector<double> resultsAfter(Failure failure) {
    // The array is filled with -1, which the guard does not write, so untouched places can be
    // recognised afterwards.
    std::vector<double> results(55, -1);
    guardExport([&](CALL_STATE&) { throw Failure(failure); }, failWithCode(results.data()));
    return results;
}

TEST(ExportGuard, AFailureLeavesItsCodeAndFiftyZeros) {
    std::vector<double> expected(51, 0);
    // Adds four places of -1 behind the 51 written ones: a failure must not write past index 50.
    expected.resize(55, -1);
    expected[0] = 1101;
    EXPECT_EQ(resultsAfter(CalculationFailure{CODE_PLATE_NOT_CONVERGED}), expected);
    EXPECT_EQ(resultsAfter(std::bad_alloc())[0], 7);
    EXPECT_EQ(resultsAfter(std::length_error(""))[0], 51);
}

TEST(ExportGuard, TheMessageStaysWholeInTheCall) {
    const std::pair<ResultCode, const char*> messages[] = {
        {1000, "Exchanger do not exist"},
        {1309, "EQ can not make the calculation for the material Hybrid with molecular sieve(Enthalpy)"},
        {1100, "Unknown failure, code  1100"},
        {-3, "Unknown failure, code -3"},
    };
    // One state serves all messages. A shorter text after the long second one shows whether
    // remains of the earlier message are left.
    CALL_STATE call;
    for (const auto& [code, message] : messages) {
        EXPECT_EQ(REPORT_ERROR<RefusedResults>(code, call).resultCode, code);
        EXPECT_STREQ(call.statusText.data(), message);
    }
}

TEST(Loader, OnlyProcessAttachIsAnsweredWithOne) {
    // Kept for the last line: the global must not go on pointing to ownModule, which ends with
    // this test.
    void* const realInstance = gInstance;
    int ownModule = 0;
    if (!realInstance) gInstance = &ownModule;  // a test program is not loaded as a library
    void* const loadersInstance = gInstance;
    int instances[8];
    // On Windows 1 is the process attach; 0, 2 and 3 are the process detach and the two thread
    // notices, and 7 is none of them.
    for (const unsigned reason : {0, 1, 2, 3, 7}) {
        EXPECT_EQ(LIBMAIN(&instances[reason], reason, nullptr), reason == 1 ? 1 : 0);
        EXPECT_EQ(gInstance, loadersInstance);  // a host's handle reads no rows
    }
    gInstance = realInstance;
}

}  // namespace
}  // namespace quendo
