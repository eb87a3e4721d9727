// A level's settings read from its module file: the module's own, and a clear one-line fault
// naming the file when there is none to read.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "runtime/module_config.h"

namespace runtime_testing {
namespace {

TEST(ModuleConfig, IsTheModulesOwnWithWhatItsNameGives) {
    const commando::LevelConfig five = commando::moduleLevelConfig(COMMANDO_MODULE_DIR, "bolum_05");
    EXPECT_EQ(five.number, 5);
    EXPECT_EQ(five.map, "maps/bolum_05.tmj");
    EXPECT_EQ(five.totalBarrel, 0);
    EXPECT_EQ(five.totalBlock, 4);
    EXPECT_FALSE(five.writesBarrelNo);
}

TEST(ModuleConfig, FaultsNameTheFile) {
    struct Case {
        const char* folder;
        const char* module;
        std::string fault;
    };
    const Case cases[] = {
        {COMMANDO_MODULE_DIR, "bolum_99",
         std::string(COMMANDO_MODULE_DIR) + "/bolum_99.so: no such module file"},
        // A module that is no level: the shell tests' stand-in for level 7.
        {COMMANDO_TEST_MODULE_DIR, "bolum_07",
         std::string(COMMANDO_TEST_MODULE_DIR) + "/bolum_07.so: exports no commando_level_config"},
    };
    for (const Case& c : cases) {
        try {
            commando::moduleLevelConfig(c.folder, c.module);
            ADD_FAILURE() << c.module << " read";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), c.fault);
        }
    }
}

}  // namespace
}  // namespace runtime_testing
