// Draws a display tree through a Canvas: transforms, alpha, visibility, collision boxes.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/canvas.h"
#include "platform/display_object.h"
#include "platform/edge_fringe.h"
#include "platform/shape.h"

namespace pf {

class App;

// What the stage shows where no art covers it.
constexpr Color kStageBackground{0, 0, 0, 255};
// Collision boxes, when shown, are outlined this wide (canvas units) in this colour.
constexpr double kCollisionBoxLine = 2;
constexpr Color kCollisionBoxColor{255, 0, 255, 255};

class Renderer {
  public:
    // The stage as the player sees it, collision boxes as App::showCollisionBoxes says.
    void drawStage(App& app, Canvas& canvas);

    // `root` and everything under it, with `toCanvas` in place of root's own transform.
    // Hidden objects and children their clip's frame leaves out are skipped with all their
    // children; collision boxes are outlined when `collisionBoxes` is set.
    void draw(const DisplayObject& root, const Matrix& toCanvas, Canvas& canvas,
              bool collisionBoxes);

    // Shapes whose triangles are kept between frames.
    size_t cachedShapes() const { return cache_.size(); }

  private:
    // A shape's fill and outline triangles and its smoothed boundaries, in its own
    // coordinates. Each primitive's fringe is drawn right after it, under the next one.
    struct Tessellated {
        std::vector<Vertex> triangles;
        struct Piece {
            size_t end;  // where its triangles end
            std::vector<EdgeLoop> edges;
        };
        std::vector<Piece> pieces;
        Rect extent;  // of the triangles and the edges
        // The fringes in canvas coordinates, in the edges' own colours, kept for as long as
        // the shape is drawn with the same matrix and fringe width: a still shape lays them
        // once. `fringeEnds` has one end in `fringe` per edge loop, in order.
        std::vector<Vertex> fringe;
        std::vector<size_t> fringeEnds;
        Matrix fringeMatrix;
        double fringeWidth = -1;  // none laid yet
        void build(const std::vector<Primitive>& primitives);
        void layFringes(const Matrix& m, double width, std::vector<Point>& scratch);
    };
    struct Cached {
        std::weak_ptr<const EventTarget> owner;           // expires with the shape
        std::shared_ptr<const Shape::Primitives> source;  // what the triangles were made from
        Tessellated shape;
    };

    void walk(const DisplayObject& o, const Matrix& m, double alpha);
    void drawShape(const Shape& s, const Matrix& m, double alpha);
    // Whether content of that extent, taken to the canvas by `m`, falls wholly off the stage.
    bool offStage(const Rect& extent, const Matrix& m) const;
    void drawBoxes(const Shape& s, const Matrix& m);
    Tessellated& tessellated(const Shape& s);
    void flush();
    void sweep();

    Canvas* canvas_ = nullptr;
    bool boxes_ = false;
    bool cull_ = false;  // only the stage is drawn onto a canvas that shows just the stage
    std::vector<Vertex> batch_;
    Tessellated scratch_;
    std::vector<Point> edgeScratch_;
    std::unordered_map<const Shape*, Cached> cache_;
    size_t sweepAt_ = 256;
};

}  // namespace pf
