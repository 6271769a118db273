// Hosts with many threads, their own floating-point state or a decimal comma get the answers that any host gets.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <thread>

#include "tests/hosts/floating_point_state.hpp"
#include "tests/hosts/requests.hpp"

namespace quendo::test {
namespace {

// Collects the answers to all requests under ordinary conditions before each test. The tests then
// send the same requests with odd floating-point registers, a decimal comma or sixteen threads at
// once, and compare the described answers as text.
class AwkwardHost : public testing::Test {
protected:
    AwkwardHost() {
        for (const Request& request : requests) usualAnswers.push_back(request.answer());
    }

    // Declared first, so it is set up before the requests exist and torn down after them.
    const Installation installation;
    const std::vector<Request> requests = requestsOfEachKind();
    std::vector<std::string> usualAnswers;
};

TEST_F(AwkwardHost, KeepsItsFloatingPointState) {
    for (const FloatingPointState& state : awkwardStates) {
        for (std::size_t i = 0; i < requests.size(); ++i) {
            Answer answer;
            // Only the call runs under the odd state; the usual one is back before the answer is
            // described and compared.
            EXPECT_EQ(state.after([&] { requests[i].send(answer); }), state) << requests[i].name;
            EXPECT_EQ(answer.describe(), usualAnswers[i]) << requests[i].name;
        }
    }
}

TEST_F(AwkwardHost, MayWriteADecimalComma) {
#ifdef _WIN32
    ASSERT_TRUE(std::setlocale(LC_ALL, "German"));
#else
    // Must be set before setlocale, which looks there for the German locale.
    setenv("LOCPATH", LOCALE_FOLDER, 1);
    ASSERT_TRUE(std::setlocale(LC_ALL, "de_DE"));
#endif
    for (std::size_t i = 0; i < requests.size(); ++i)
        EXPECT_EQ(requests[i].answer(), usualAnswers[i]) << requests[i].name;
    // Shows that the comma was in force all along and that no request switched it back.
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    // The locale belongs to the whole process and would reach later tests.
    std::setlocale(LC_ALL, "C");
}

#ifndef _WIN32  // under the emulator, Wine itself crashes with several threads
TEST_F(AwkwardHost, MayCallFromSixteenThreads) {
    // Each thread has its own row, sized beforehand, so writing needs no lock.
    std::vector<std::vector<std::string>> answers(16, std::vector<std::string>(requests.size()));
    std::vector<std::thread> threads;
    for (std::size_t thread = 0; thread < answers.size(); ++thread) {
        threads.emplace_back([&, thread] {
            for (std::size_t turn = 0; turn < requests.size(); ++turn) {
                // Threads start two requests apart and wrap round, so different kinds overlap, yet
                // each thread sends every request once.
                const std::size_t i = (turn + 2 * thread) % requests.size();
                answers[thread][i] = requests[i].answer();
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (const auto& answersOfThread : answers) EXPECT_EQ(answersOfThread, usualAnswers);
}
#endif

}  // namespace
}  // namespace quendo::test
