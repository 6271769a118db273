// Fails each allocation of a request in turn. This program replaces malloc, for the library and its runtime too.
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "tests/hosts/requests.hpp"

// Under AddressSanitizer the allocator behind ours is the sanitizer's, which then looks for leaks as well.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define REAL(function) __interceptor_##function
#endif
#endif
#ifndef REAL
#define REAL(function) __libc_##function
#endif

extern "C" void* REAL(malloc)(std::size_t size);
extern "C" void REAL(free)(void* block);

namespace {

struct Heap {
    bool isWatched = false;
    long firstFailure = 0, lastFailure = 0;  // the allocations that fail, counted from 1
    long allocations = 0;
    long liveBlocks = 0;
};
Heap heap;

}  // namespace

extern "C" __attribute__((visibility("default"), no_sanitize("address"))) void* malloc(std::size_t size) noexcept {
    if (!heap.isWatched) return REAL(malloc)(size);
    ++heap.allocations;
    if (heap.allocations >= heap.firstFailure && heap.allocations <= heap.lastFailure) {
        errno = ENOMEM;
        return nullptr;
    }
    ++heap.liveBlocks;
    return REAL(malloc)(size);
}

extern "C" __attribute__((visibility("default"), no_sanitize("address"))) void free(void* block) noexcept {
    if (heap.isWatched && block) --heap.liveBlocks;
    REAL(free)(block);
}

// The sanitizer's own operators would go round malloc.
void* operator new(std::size_t size) {
    void* block = malloc(size);
    return block ? block : throw std::bad_alloc();
}
void operator delete(void* block) noexcept { free(block); }
void operator delete(void* block, std::size_t /*size*/) noexcept { free(block); }

namespace quendo::test {
namespace {

struct Outcome {
    std::string answer;
    long allocations;
};

Outcome sendFailing(const Request& request, long firstFailure, long lastFailure) {
    Answer answer;
    heap = {true, firstFailure, lastFailure};
    request.send(answer);
    heap.isWatched = false;
    EXPECT_EQ(heap.liveBlocks, answer.list.byValue() ? 1 : 0) << request.name << " at " << firstFailure;
    return {answer.describe(), heap.allocations};
}

/// Code 7 in an array or as a list; nothing from the exports without a code.
std::string answerWithoutMemory(const std::string& name) {
    Answer answer;
    if (name.find("ALL") != std::string::npos) {
        answer.text[0] = '7';
    } else if (name.find("CALC") != std::string::npos || name.find("PRICE") != std::string::npos ||
               name.starts_with("GET_KORVIL") || name.starts_with("GET_STANDARDS")) {
        answer.numbers[QUENDO_RESULT_CODE] = QUENDO_OUT_OF_MEMORY;
    }
    return answer.describe();
}

long openFiles() {
    const std::filesystem::directory_iterator files("/proc/self/fd");
    return std::distance(begin(files), end(files));
}

TEST(NoMemory, EachFailedAllocationEndsTheRequestCleanly) {
    const Installation installation;
    const long usualFiles = openFiles();
    long failedAllocations = 0;
    for (const Request& request : requestsOfEachKind()) {
        const std::string usualAnswer = request.answer();
        const long allocations = sendFailing(request, 0, 0).allocations;
        for (long n = 1; n <= allocations; ++n, ++failedAllocations) {
            const std::string expected = answerWithoutMemory(request.name);
            EXPECT_EQ(sendFailing(request, n, n).answer, expected) << request.name << " at " << n;

            // When no memory comes back either, an OLE string cannot even hold the code.
            const bool answersInOleString = request.name.ends_with("ALL");
            EXPECT_EQ(sendFailing(request, n, LONG_MAX).answer, answersInOleString ? Answer().describe() : expected)
                << request.name << " from " << n;
        }
        EXPECT_EQ(request.answer(), usualAnswer) << request.name;
    }
    EXPECT_GT(failedAllocations, 100) << "malloc is not ours";
    EXPECT_EQ(openFiles(), usualFiles);
}

TEST(NoMemory, AReplacedListIsFreed) {
    for (const Request& request : requestsOfEachKind()) {
        if (!request.name.ends_with("ALL")) continue;
        Answer answer;
        request.send(answer);
        heap = {true};
        request.send(answer);
        heap.isWatched = false;
        EXPECT_EQ(heap.liveBlocks, 0) << request.name;
    }
}

}  // namespace
}  // namespace quendo::test
