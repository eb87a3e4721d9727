// Every cell has room for the union of the clip's bounds over all its frames, so the frames
// line up and a moving part can be followed from cell to cell.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/headless/screenshot.h"
#include "platform/headless/software_target.h"
#include "platform/render.h"

namespace pf {

namespace {

constexpr double kPad = 8;
constexpr double kLabel = 28;       // strip above the picture for the frame number
constexpr double kMaxSide = 4096;   // larger sheets are drawn smaller
constexpr double kMinContent = 32;  // an empty frame still gets a visible cell
constexpr Color kSheetColor{40, 40, 40, 255};
constexpr Color kCellColor{72, 72, 72, 255};
constexpr Color kLabelColor{255, 255, 255, 255};

void fillRect(Canvas& canvas, double x, double y, double w, double h, Color c) {
    const float l = static_cast<float>(x), t = static_cast<float>(y);
    const float r = static_cast<float>(x + w), b = static_cast<float>(y + h);
    // Two triangles that share the diagonal from top left to bottom right.
    const Vertex v[6] = {{l, t, c}, {r, t, c}, {r, b, c}, {l, t, c}, {r, b, c}, {l, b, c}};
    canvas.triangles(v, 6);
}

}  // namespace

// Measures and draws by stepping the clip itself through its frames, so its frame and play state
// are noted first and put back on the way out. Any fault comes back as text.
std::string saveContactSheet(Clip& clip, const std::string& pngPath, const std::string& what) {
    const int frames = clip.totalFrames();
    const int shown = clip.currentFrame();
    const bool playing = clip.isPlaying();
    const auto restore = [&] {
        if (playing) {
            clip.gotoAndPlay(shown);
        } else {
            clip.gotoAndStop(shown);
        }
    };

    Rect bounds;
    for (int f = 1; f <= frames; ++f) {
        clip.gotoAndStop(f);
        // Frames with empty bounds add nothing to the union.
        bounds.add(clip.getBounds(&clip));
    }
    // The edges of an empty Rect are infinite, and left and top go into the placement below, so a
    // zero-sized box takes its place.
    if (bounds.empty()) bounds = Rect::ofSize(0, 0, 0, 0);
    // Even finite edges can lie so far apart that the width overflows to infinity. This has to be
    // caught before sizes are worked out and cast to int.
    if (!std::isfinite(bounds.width()) || !std::isfinite(bounds.height())) {
        restore();
        return what + ": its bounds are not finite: a number in its art is too large";
    }
    const double contentW = std::max(bounds.width(), kMinContent);
    const double contentH = std::max(bounds.height(), kMinContent);

    // Gives a nearly square grid: 10 frames make 4 columns and 3 rows, the last row partly filled.
    // It takes at least one frame, since cols is a divisor.
    const int cols = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(frames))));
    const int rows = (frames + cols - 1) / cols;
    // Padding and label strip keep their size, so they come off each cell's share before the
    // picture is scaled. For 10 frames of 2000 by 1000, the width allows (1024 - 16) / 2000 =
    // 0.504 and the height more, so 0.504 is used. The 1.0 keeps small art from being enlarged.
    const double scale = std::min({1.0, (kMaxSide / cols - 2 * kPad) / contentW,
                                   (kMaxSide / rows - 2 * kPad - kLabel) / contentH});
    // Rounded up so that each cell starts on a whole pixel and the picture still fits.
    const double cellW = std::ceil(contentW * scale + 2 * kPad);
    const double cellH = std::ceil(contentH * scale + 2 * kPad + kLabel);

    SoftwareTarget target(static_cast<int>(cellW * cols), static_cast<int>(cellH * rows));
    std::string fault = target.fault();
    if (fault.empty()) {
        SdlCanvas& canvas = target.canvas();
        canvas.clear(kSheetColor);
        Renderer renderer;
        for (int f = 1; f <= frames; ++f) {
            // Frames count from 1, cells from 0: with 4 columns, frame 6 lands in the second
            // column of the second row.
            const double cx = cellW * ((f - 1) % cols), cy = cellH * ((f - 1) / cols);
            // The inset of one unit lets the sheet colour show as a line between cells.
            fillRect(canvas, cx + 1, cy + 1, cellW - 2, cellH - 2, kCellColor);
            TextRun label{std::to_string(f),
                          20,
                          true,
                          kLabelColor,
                          TextField::Align::left,
                          Matrix{1, 0, 0, 1, cx + kPad, cy + 4}};
            canvas.text(label);
            clip.gotoAndStop(f);
            // Puts the corner (bounds.left, bounds.top) just inside the padding and below the
            // label strip, whatever the art's own origin is.
            const Matrix place{scale,
                               0,
                               0,
                               scale,
                               cx + kPad - bounds.left * scale,
                               cy + kPad + kLabel - bounds.top * scale};
            renderer.draw(clip, place, canvas, true);
        }
        fault = target.savePng(pngPath);
    }
    // Needed even when the target failed, because measuring has already moved the clip.
    restore();
    return fault;
}

}  // namespace pf
