// Requests to every export, prepared so that sending one neither allocates nor calculates on the host's side.
#pragma once

#include <array>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "quendo32.h"
#include "tests/support/library_file.hpp"
#include "tests/support/ole_string.hpp"

namespace quendo::test {

/// Whatever an export can answer with.
struct Answer {
    std::array<double, QUENDO_WHEEL_OUT_COUNT> numbers{};
    std::vector<char> text = std::vector<char>(QUENDO_PLATE_LIST_ROOM);
    OleString list;
    bool hasDrawing = false;

    /// All of it as text, the numbers to their last bit.
    std::string describe() const;
};

struct Request {
    std::string name;
    std::function<void(Answer&)> send;

    std::string answer() const;
};

/// The maker's files and a printer, which the requests below ask for.
class Installation {
public:
    Installation();
    ~Installation();

private:
    std::list<LibraryFile> files_;
};

/// One or two requests for each export but LIBMAIN, which is the loader's.
std::vector<Request> requestsOfEachKind();

/// Every model of the calculation and every road of the prices, at several operating points.
std::vector<Request> requestsOverAllModels();

}  // namespace quendo::test
