// Text is drawn in a bold sans that fontconfig finds: DejaVu Sans Bold where it is installed.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/sdl/font_files.h"

namespace {

TEST(FontFiles, DejaVuSansBoldComesFirst) {
    const pf::FontFiles& files = pf::fontFiles();
    ASSERT_TRUE(std::filesystem::is_regular_file(files.bold)) << files.bold;
    ASSERT_TRUE(std::filesystem::is_regular_file(files.regular)) << files.regular;
    // The build machine installs fonts-dejavu-core; elsewhere any bold sans will do.
    if (!std::filesystem::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"))
        GTEST_SKIP() << "DejaVu Sans is not installed";
    EXPECT_EQ(std::filesystem::path(files.bold).filename(), "DejaVuSans-Bold.ttf");
    EXPECT_EQ(std::filesystem::path(files.regular).filename(), "DejaVuSans.ttf");
}

}  // namespace
