// Prints the answers over all models, a request a line, for compare_platforms.sh.
#include <cstdio>

#include "tests/hosts/requests.hpp"

int main() {
    for (const auto& request : quendo::test::requestsOverAllModels()) {
        std::printf("%s;%s\n", request.name.c_str(), request.answer().c_str());
    }
}
