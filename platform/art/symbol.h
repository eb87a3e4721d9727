// A symbol of the art library as loaded and checked: what building a clip from it needs.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/shape.h"
#include "platform/text_field.h"

namespace pf::art {

// loop: a playing clip goes on at frame 1 at once, so the frame shows only to a clip that
// stops on it (the standing frame after a walk cycle).
enum class FrameAction { stop, play, loop };

struct TextStyle {
    double size = 32;
    bool bold = true;
    pf::Color color{255, 255, 255, 255};
    pf::TextField::Align align = pf::TextField::Align::left;
};

// One authored child of a symbol.
struct Layer {
    enum class Kind { instance, shape, text };
    Kind kind = Kind::shape;
    std::string name;   // instance name; empty keeps the platform's default name
    std::string where;  // file, symbol and layer, for messages

    std::string symbol;  // instance: the nested symbol
    // shape: one geometry that every instance of the layer shares
    std::shared_ptr<const std::vector<pf::Primitive>> primitives;
    bool box = false;  // shape: a collision box, not drawn
    std::string text;  // text
    TextStyle style;   // text

    // Pose on each frame of the owning symbol (index 0 is frame 1).
    std::vector<pf::ChildPose> poses;
    // The same poses as every clip built from the symbol holds them, when animated().
    std::shared_ptr<const pf::PoseTrack> track;

    // True when the timeline has to place the child frame by frame; a child that stands
    // still on every frame is placed once and then left to the code.
    bool animated() const;
};

struct Symbol {
    std::string name;
    std::string file;  // where it was written, for messages
    int frames = 1;
    std::vector<Layer> layers;  // back to front
    std::map<int, FrameAction> actions;
};

}  // namespace pf::art
