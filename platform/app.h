// The application: stage, frame loop, clock, random numbers, between-frame queue, modules.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/clip.h"
#include "platform/container.h"
#include "platform/device.h"
#include "platform/module.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/spare_vectors.h"

namespace pf {

constexpr int kFrameRate = 30;
constexpr double kFrameSeconds = 1.0 / kFrameRate;
constexpr double kStageWidth = 1600;
constexpr double kStageHeight = 900;

class InputRouter;
class Tweens;
class Timer;

struct AppConfig {
    std::filesystem::path moduleDir;  // where "<name>.so" files are
    std::filesystem::path assetDir;   // art, maps and "sesler/..."
    uint64_t seed = 1;
    std::unique_ptr<SoundBackend> sound;  // required: the host's mixer or the silent one
};

class App {
  public:
    explicit App(AppConfig config);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The one application of the process.
    static App& get();
    static bool exists();

    Container& stage() { return *stage_; }
    Device& device() { return *device_; }
    Random& rng() { return rng_; }
    SoundBackend& soundBackend() { return *sound_; }
    const std::filesystem::path& moduleDir() const { return config_.moduleDir; }
    const std::filesystem::path& assetDir() const { return config_.assetDir; }
    std::filesystem::path assetPath(const std::string& relative) const;

    // Clock seconds since start; advances exactly one frame's time per tick.
    double now() const { return static_cast<double>(frame_) * kFrameSeconds; }
    uint64_t frame() const { return frame_; }

    // One frame: queued events, playheads and frame scripts, the per-frame event, tweens.
    void tick();

    // Work run between frames in arrival order (input, device, timers, sounds, loads).
    void post(std::function<void()> work);

    // Input from the host, in stage units. Touch 0 is the mouse.
    void touchDown(int id, double x, double y);
    void touchMove(int id, double x, double y);
    void touchUp(int id, double x, double y);
    void keyDown(int code);    // a key for the shown module (space is 32)
    void deviceKey(int code);  // back, menu, home
    void activate();
    void deactivate();
    Point pointer() const;  // stage position of the pointer (the pressing touch)

    // Per-frame handlers: one global list in registration order, delivered from a snapshot.
    void onFrame(EventTarget* target, const std::string& key, std::function<void()> fn);
    void offFrame(EventTarget* target, const std::string& key);
    bool hasFrame(const EventTarget* target, const std::string& key) const;
    void forgetTarget(EventTarget* target);

    // Module names the loader accepts; nothing else can name a file to open.
    bool moduleNameAccepted(const std::string& name) const;
    void acceptModuleName(const std::string& name);
    // Stops everything `m` owns; its root is released at the next safe point.
    void unloadModule(Module* m);
    Module* moduleOf(const DisplayObject* root) const;
    const std::vector<std::unique_ptr<Module>>& modules() const { return modules_; }
    // The root that keys go to: the newest shown module, else the shell.
    DisplayObject* focusRoot() const;

    // Tracing: every frame the host asks each tracer to add its fields.
    using Tracer = std::function<void(nlohmann::json&)>;
    void addTracer(const std::string& key, Tracer tracer);
    void removeTracer(const std::string& key);
    void trace(nlohmann::json& out) const;

    // Runs a callback on behalf of `owner`; nothing runs for an unloaded module.
    bool invoke(Module* owner, const std::function<void()>& fn);

    // Collision boxes drawn by the renderer.
    bool showCollisionBoxes = false;
    // Developer keys of the game (spawning enemies to try them out); off for players.
    bool developerKeys = false;

    Tweens& tweens() { return *tweens_; }
    void addTimer(Timer* t);
    void removeTimer(Timer* t);
    // Playing channels stay alive until their sound ends or is stopped.
    void addChannel(const ChannelPtr& c);
    void removeChannel(SoundChannel* c);
    const std::vector<ChannelPtr>& channels() const { return channels_; }
    double globalVolume() const { return globalVolume_; }
    void setGlobalVolume(double v);
    void stopAllSounds();

    // Counters for tests of the frame loop's bookkeeping.
    size_t frameHandlerCount() const;

  private:
    friend class ModuleLoader;
    void loadModule(ModuleLoader* loader, const std::string& name);
    void drainQueue();
    void advancePlayheads();
    void deliverFrame();
    void fireTimers();
    void pollSounds();
    void releaseDeadModules();

    struct FrameEntry {
        EventTarget* target;
        std::shared_ptr<EventTarget> keep;  // keeps a shared object alive while registered
        std::string key;
        std::function<void()> fn;
        Module* owner;
    };

    void dropFrameEntries(const std::function<bool(const FrameEntry&)>& doomed);

    AppConfig config_;
    std::unique_ptr<SoundBackend> sound_;
    std::shared_ptr<Container> stage_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<InputRouter> input_;
    std::unique_ptr<Tweens> tweens_;
    Random rng_;
    uint64_t frame_ = 0;
    std::deque<std::function<void()>> queue_;
    std::vector<std::shared_ptr<FrameEntry>> frameEntries_;
    std::vector<Timer*> timers_;
    // The frame's copies of the two lists above.
    SpareVectors<std::shared_ptr<FrameEntry>> entryCopies_;
    SpareVectors<Timer*> timerCopies_;
    std::vector<ChannelPtr> channels_;
    std::vector<std::unique_ptr<Module>> modules_;
    std::vector<std::string> acceptedNames_;
    struct TracerEntry {
        std::string key;
        Tracer fn;
        Module* owner;
    };
    std::vector<TracerEntry> tracers_;
    std::vector<Module*> pendingRelease_;
    double globalVolume_ = 1;
    int depth_ = 0;
};

}  // namespace pf
