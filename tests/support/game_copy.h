// The built game copied into a folder of a test's own, with one of its files broken.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

namespace fs = std::filesystem;

// A game folder of the test's own: a copy of the executable, the built modules, and the
// assets as links, but for the folder of `broken`, which is copied so that file can be
// overwritten with `text` (or removed, folder or file, when `text` is empty).
inline std::string gameWith(const fs::path& root, const std::string& broken,
                            const std::string& text) {
    const fs::path game = COMMANDO_GAME_DIR, assets = fs::path(COMMANDO_SOURCE_DIR) / "assets";
    fs::create_directories(root / "assets");
    fs::copy_file(game / "commando", root / "commando");
    fs::create_directory_symlink(game / "modules", root / "modules");
    const std::string folder = fs::path(broken).begin()->string();
    for (const auto& entry : fs::directory_iterator(assets)) {
        const fs::path to = root / "assets" / entry.path().filename();
        if (entry.path().filename() == folder)
            fs::copy(entry.path(), to, fs::copy_options::recursive);
        else
            fs::create_symlink(entry.path(), to);
    }
    if (text.empty())
        fs::remove_all(root / "assets" / broken);
    else
        std::ofstream(root / "assets" / broken) << text;
    return (root / "commando").string();
}

}  // namespace testing_support
