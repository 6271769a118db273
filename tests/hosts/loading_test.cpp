// A host that is not linked to the library: it loads a copy by name, from a folder of its own.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <filesystem>

#include "tests/hosts/floating_point_state.hpp"
#include "tests/support/plate_requests.hpp"

namespace quendo::test {
namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
// These three wrappers give the tests one interface on both systems; a failed load comes back as
// null, which the tests assert against before they look up a name.
auto load(const std::string& file) { return LoadLibraryA(file.c_str()); }
void* find(HMODULE library, const char* name) { return reinterpret_cast<void*>(GetProcAddress(library, name)); }
void unload(HMODULE library) { FreeLibrary(library); }
#else
// RTLD_NOW resolves all functions while loading, so a missing one fails here and not in the middle
// of a rating.
void* load(const std::string& file) { return dlopen(file.c_str(), RTLD_NOW); }
void* find(void* library, const char* name) { return dlsym(library, name); }
void unload(void* library) { dlclose(library); }
#endif

/// Copies the library into a folder below the working one, and gives the copy's relative path.
std::string install(fs::path folder) {
    const fs::path library = LIBRARY_FILE;
    // Clears the whole tree under the first part of the path: "twice" for "twice/QUENDO32.old".
    // The folder must be relative, since the first part of an absolute path is the root.
    remove_all(*folder.begin());
    create_directories(folder);
    copy_file(library, folder / library.filename());
    // The separator in the path makes the loader take exactly this file instead of searching its
    // usual folders.
    return (folder / library.filename()).make_preferred().string();
}

std::string folderOf(auto library) {
    char folder[QUENDO_FOLDER_ROOM];
    // decltype uses only the declared type of the export, so this program still does not link to
    // it; the address comes from the loaded copy.
    reinterpret_cast<decltype(&SETDLLPATH)>(find(library, "SETDLLPATH"))(folder);
    return folder;
}

TEST(Loading, LeavesTheFloatingPointStateAloneAndFindsTheCatalogue) {
#ifdef _WIN32
    for (const char* system : {"user32.dll", "winspool.drv"}) load(system);  // Wine's own start-up raises a flag
#endif
    const std::string file = install("plain");
    for (const FloatingPointState& state : awkwardStates) {
        decltype(load(file)) library = nullptr;
        // Loading runs the library's start-up code, which must leave the host's registers as it
        // found them. The variable is declared outside because the action's own result is dropped.
        EXPECT_EQ(state.after([&] { library = load(file); }), state);
        ASSERT_TRUE(library);

        PlateResults results{};
        char key[] = "G0600/8.0/E";
        reinterpret_cast<decltype(&GET_CALCULATION)>(find(library, "GET_CALCULATION"))(
            nullptr, nullptr, plateInputs(1, 1).data(), key, nullptr, nullptr, results.data());
        EXPECT_NEAR(results[QUENDO_PLATE_OUT_HOT_TEMPERATURE], 12.3299, 1e-4);
        // Unloading is held to the same rule.
        EXPECT_EQ(state.after([&] { unload(library); }), state);
    }
}

TEST(Loading, AHostThatCallsLibmainItselfStillGetsItsRatings) {
    const auto library = load(install("initialised"));
    ASSERT_TRUE(library);
    int somethingElse = 0;
#ifdef _WIN32
    void* const hostModule = GetModuleHandleA(nullptr);
#else
    void* const hostModule = &somethingElse;
#endif
    // Only reason 1, the attach, is answered with 1, whatever the instance. The last call is a
    // detach, and the rating below must still work after it.
    const std::pair<void*, uint32_t> calls[] = {{nullptr, 1}, {hostModule, 1}, {&somethingElse, 2}, {hostModule, 0}};
    const auto libmain = reinterpret_cast<decltype(&LIBMAIN)>(find(library, "LIBMAIN"));
    for (const auto& [instance, reason] : calls) EXPECT_EQ(libmain(instance, reason, nullptr), reason == 1 ? 1 : 0);

    PlateResults results{};
    char key[] = "G0600/8.0/E";
    reinterpret_cast<decltype(&GET_CALCULATION)>(find(library, "GET_CALCULATION"))(
        nullptr, nullptr, plateInputs(1, 1).data(), key, nullptr, nullptr, results.data());
    EXPECT_EQ(results[QUENDO_RESULT_CODE], QUENDO_OK);
    EXPECT_NEAR(results[QUENDO_PLATE_OUT_HOT_TEMPERATURE], 12.3299, 1e-4);
    unload(library);
}

TEST(Loading, TheFolderEndsBeforeTheFirstOwnNameWhereverTheHostGoes) {
    const fs::path start = fs::current_path();
    const std::pair<const char*, const char*> cases[] = {{"some/where", "some/where"}, {"twice/QUENDO32.old", "twice"}};
    for (const auto& [installedIn, reported] : cases) {
        const auto library = load(install(installedIn));
        ASSERT_TRUE(library);
        // The library was loaded by a relative path, which no longer leads to it from the root.
        // The reported folder must be the full one all the same.
        fs::current_path(start.root_path());
        // In the second case the folder itself carries the library's name, and the answer stops
        // before it, without a separator at the end.
        EXPECT_EQ(folderOf(library), (start / reported).make_preferred().string());
        // The next install works with relative paths, so it needs the old working folder.
        fs::current_path(start);
        unload(library);
    }
}

}  // namespace
}  // namespace quendo::test
