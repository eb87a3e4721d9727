// Module files that are not whole shared objects for this machine: each ends in the loader's
// error with the file named, never in a fault inside the dynamic loader.
#include <elf.h>
#include <link.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fuzz/file_bytes.h"
#include "tests/support/app_fixture.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Damages the bytes of a real module in one way per case, writes them under the real name into a
// scratch module folder and asks a ModuleLoader on the stage for that module. The loader's events
// are gathered in local variables while the app ticks, and the test then expects one error and no
// completion. The fixture's base classes are ordered so that the folder is there when the app is
// built on it.
struct BrokenModule {
    const char* what;
    // The real bolum_01.so made into the broken one.
    std::string (*make)(const std::string& real);
    const char* says;
};

std::string prefix(const std::string& real, size_t size) {
    return real.substr(0, size);
}

// The cuts go ever deeper into the file. Sixteen bytes hold just the ELF identification,
// sizeof(Ehdr) keeps the header but not the program header table it points to, and the longer cuts
// lose later contents. The last two cases keep the full length and change one header field.
const BrokenModule kBroken[] = {
    {"empty", [](const std::string&) { return std::string(); }, "not an ELF file"},
    {"first 16 bytes", [](const std::string& r) { return prefix(r, 16); }, "no whole ELF header"},
    {"header only", [](const std::string& r) { return prefix(r, sizeof(ElfW(Ehdr))); },
     "program header table"},
    {"first 1000 bytes", [](const std::string& r) { return prefix(r, 1000); }, "truncated"},
    {"first 4096 bytes", [](const std::string& r) { return prefix(r, 4096); }, "truncated"},
    {"first 8192 bytes", [](const std::string& r) { return prefix(r, 8192); }, "truncated"},
    {"one byte short", [](const std::string& r) { return prefix(r, r.size() - 1); }, "truncated"},
    {"text", [](const std::string&) { return std::string("not a module\n"); }, "not an ELF file"},
    {"another machine",
     [](const std::string& r) {
         std::string other = r;
         // XOR with a nonzero value changes the byte whatever machine the build is for: x86-64,
         // 0x3e, becomes 0x41.
         other[offsetof(ElfW(Ehdr), e_machine)] ^= 0x7f;
         return other;
     },
     "another machine"},
    {"an executable",
     [](const std::string& r) {
         std::string other = r;
         // On a little-endian machine this is the low byte of e_type, so ET_DYN, 3, becomes
         // ET_EXEC, 2.
         other[offsetof(ElfW(Ehdr), e_type)] = ET_EXEC;
         return other;
     },
     "not a shared object"},
};

// The module folder exists before the app that reads it.
struct ModuleFolder {
    testing_support::ScratchFolder folder{"broken-module"};
};

// Bases are built in the order listed and destroyed in reverse. ModuleFolder must stay first: a
// folder held as a member would not yet exist when AppTest takes its path.
class BrokenModuleFile : protected ModuleFolder,
                         public testing_support::AppTest,
                         public ::testing::WithParamInterface<BrokenModule> {
  protected:
    BrokenModuleFile() : AppTest(folder.path()) {}
};

TEST_P(BrokenModuleFile, TakesTheLoadErrorNamingTheFile) {
    const auto real = robust::readBytes(fs::path(COMMANDO_MODULE_DIR) / "bolum_01.so");
    ASSERT_TRUE(real.has_value());
    const auto file = folder.path() / "bolum_01.so";
    robust::writeBytes(file, GetParam().make(*real));

    app->acceptModuleName("bolum_01");
    auto loader = std::make_shared<pf::ModuleLoader>();
    std::vector<std::string> errors;
    bool completed = false;
    // Both listeners are in place before load(), so neither answer can be missed.
    loader->addEventListener(pf::ev::ioError, "error",
                             [&](pf::Event& e) { errors.push_back(e.text); });
    loader->addEventListener(pf::ev::complete, "done", [&](pf::Event&) { completed = true; });
    stage().addChild(loader);
    loader->load("bolum_01");
    ticks(3);

    EXPECT_FALSE(completed);
    // Has to stop the test on failure, as the lines below read errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().says), std::string::npos) << errors[0];
    EXPECT_EQ(errors[0].find('\n'), std::string::npos) << errors[0];
}

// Without a name generator the tests are numbered by their place in kBroken: "empty" is 0, "an
// executable" is 9.
INSTANTIATE_TEST_SUITE_P(Files, BrokenModuleFile, ::testing::ValuesIn(kBroken));

}  // namespace
