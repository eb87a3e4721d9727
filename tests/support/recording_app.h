// An app for tests: the game's assets, and a sound backend that remembers what it played.
#pragma once

#include <memory>
#include <string>

#include "platform/app.h"
#include "tests/support/recording_sound.h"

namespace testing_support {

// Made from `config` with its assets and sound filled in; `sound` is left on the backend.
inline std::unique_ptr<pf::App> recordingApp(pf::AppConfig config, RecordingSound*& sound) {
    auto backend = std::make_unique<RecordingSound>();
    sound = backend.get();
    config.assetDir = std::string(COMMANDO_SOURCE_DIR) + "/assets";
    config.sound = std::move(backend);
    return std::make_unique<pf::App>(std::move(config));
}

}  // namespace testing_support
