/*
 * Computes small pictures from geometry and character grids instead of loading them. Shapes go
 * through Draw, which samples a function over the unit square with y growing upwards; the start
 * words go through Word, which enlarges rows of characters into blocks. Each public method keeps
 * its result in a function-local static, so the first call does the drawing and later calls hand
 * out the same shared sprite, which stays alive until the process ends.
 */
#include "game/content/ScreenSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/render/Texture2D.h"

namespace game {

namespace {

// Side in pixels of the pictures made by Draw; Word sizes its texture from its glyphs instead.
constexpr int kSize = 64;
const platform::Color kInk = platform::Color::White();
// Second tone for details that lie on a white shape, such as a seam or a keyhole. It is opaque, so
// the detail shows as grey and not as a hole.
const platform::Color kShade{0.55f, 0.55f, 0.55f, 1.f};

/// Draws a square picture: each pixel averages what `shade` gives at four points inside it
/// (coordinates in [0, 1]²), so the edges of the shapes are smooth.
ScreenSprites::SpritePtr Draw(const std::string& name,
                              const std::function<platform::Color(float, float)>& shade) {
    // A quarter of a pixel in unit coordinates. Offsetting the pixel centre by it both ways
    // samples the middles of the pixel's four quadrants: for x = 0 these lie at 0.25/64 and
    // 0.75/64.
    constexpr float kQuarter = 0.25f / kSize;
    auto texture = std::make_shared<platform::Texture2D>(kSize, kSize, name);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float cx = (static_cast<float>(x) + 0.5f) / kSize,
                        cy = (static_cast<float>(y) + 0.5f) / kSize;
            platform::Color sum{0.f, 0.f, 0.f, 0.f};
            for (const float dx : {-kQuarter, kQuarter})
                for (const float dy : {-kQuarter, kQuarter}) {
                    const platform::Color c = shade(cx + dx, cy + dy);
                    // Colour is summed multiplied by its alpha, so clear samples add nothing to
                    // it. With two white and two clear samples, the sums are 2 for each channel
                    // and 2 for alpha, which gives pure white at alpha 0.5 and not a grey fringe.
                    sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
                }
            // Colour weighted by coverage, so a half-covered edge keeps the shape's colour.
            const float alpha = sum.a / 4.f;
            // The test also guards the division: a pixel whose four samples are all clear has a
            // zero alpha sum.
            texture->SetPixel(x, y,
                              sum.a > 0.f
                                  ? platform::Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, alpha}
                                  : platform::Color::Clear());
        }
    return std::make_shared<platform::Sprite>(texture, name);
}

// Turns a yes-or-no shape test into a sample for Draw; the soft edge comes only from averaging
// these samples.
platform::Color Inside(bool inside) { return inside ? kInk : platform::Color::Clear(); }

/// Inside a rectangle of half sizes (hx, hy) about (0.5, 0.5) with corners of radius r.
bool InRoundedRect(float x, float y, float hx, float hy, float r) {
    // Distance beyond the inner rectangle that remains when the sides are moved in by r; it is 0
    // alongside the straight edges, so only corners are rounded. r must not exceed hx or hy. With
    // half sizes 0.5 and r = 0.2, the point (0.95, 0.95) gives dx = dy = 0.15, and 0.045 > 0.04
    // puts it outside.
    const float dx = std::max(std::abs(x - 0.5f) - (hx - r), 0.f);
    const float dy = std::max(std::abs(y - 0.5f) - (hy - r), 0.f);
    return dx * dx + dy * dy <= r * r;
}

float DistanceFromCentre(float x, float y) { return std::hypot(x - 0.5f, y - 0.5f); }

/// Near the segment from (ax, ay) to (bx, by).
bool NearSegment(float x, float y, float ax, float ay, float bx, float by, float width) {
    const float vx = bx - ax, vy = by - ay;
    // Position of the nearest point along the segment, 0 at a and 1 at b. Clamping it gives the
    // stroke round ends instead of an endless line. The two ends must differ, or this divides zero
    // by zero. `width` is measured from the middle line, so the stroke is twice as thick.
    const float t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.f, 1.f);
    return std::hypot(x - (ax + t * vx), y - (ay + t * vy)) <= width;
}

/// A word in a pixel font: rows of '#' from the top, glyphs side by side with a gap.
ScreenSprites::SpritePtr Word(const std::string& name,
                              const std::vector<std::vector<std::string_view>>& glyphs) {
    // Each character cell becomes a block of 4 by 4 pixels, and glyphs stand one empty cell apart.
    constexpr int kScale = 4, kGap = 1;
    int columns = 0, rows = 0;
    for (const auto& glyph : glyphs) {
        // A glyph's width is read from its first row, so every glyph needs at least one row, and
        // no later row may be longer than the first.
        columns += static_cast<int>(glyph.front().size()) + kGap;
        rows = std::max(rows, static_cast<int>(glyph.size()));
    }
    // The loop adds a gap after the last glyph too; it is taken off here. Four glyphs of 5 columns
    // give 4 * 6 - 1 = 23 columns, a texture 92 pixels wide.
    columns -= kGap;
    auto texture = std::make_shared<platform::Texture2D>(columns * kScale, rows * kScale, name);
    int left = 0;
    for (const auto& glyph : glyphs) {
        for (int row = 0; row < static_cast<int>(glyph.size()); ++row)
            for (int column = 0; column < static_cast<int>(glyph[static_cast<std::size_t>(row)].size());
                 ++column) {
                if (glyph[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] != '#') continue;
                // Rows are listed from the top while texture y grows upwards, hence the flip: with
                // 7 rows, row 0 fills pixel rows 24 to 27. A glyph with fewer rows than the
                // tallest would hang from the top.
                for (int py = 0; py < kScale; ++py)
                    for (int px = 0; px < kScale; ++px)
                        texture->SetPixel((left + column) * kScale + px, (rows - 1 - row) * kScale + py,
                                          kInk);
            }
        // Must advance by the same amount as the width count above, or the last glyphs would miss
        // the texture.
        left += static_cast<int>(glyph.front().size()) + kGap;
    }
    return std::make_shared<platform::Sprite>(texture, name);
}

}  // namespace

ScreenSprites::SpritePtr ScreenSprites::Panel() {
    static const SpritePtr sprite =
        Draw("panel", [](float x, float y) { return Inside(InRoundedRect(x, y, 0.5f, 0.5f, 0.2f)); });
    return sprite;
}

ScreenSprites::SpritePtr ScreenSprites::Disc() {
    static const SpritePtr sprite =
        Draw("disc", [](float x, float y) { return Inside(DistanceFromCentre(x, y) <= 0.5f); });
    return sprite;
}

ScreenSprites::SpritePtr ScreenSprites::Crosshair() {
    static const SpritePtr sprite = Draw("crosshair", [](float x, float y) {
        const float d = DistanceFromCentre(x, y);
        // The ring is 0.1 of the picture thick, about 6 pixels, and stays clear of the border; the
        // gap between dot and ring is transparent.
        return Inside((d >= 0.38f && d <= 0.48f) || d <= 0.08f);
    });
    return sprite;
}

ScreenSprites::SpritePtr ScreenSprites::BoxIcon() {
    static const SpritePtr sprite = Draw("box", [](float x, float y) {
        // The outline is tested first, so the seam, which has no limit in x of its own, ends at
        // the sides of the box.
        if (!InRoundedRect(x, y, 0.42f, 0.38f, 0.06f)) return platform::Color::Clear();
        const bool lidSeam = std::abs(y - 0.66f) < 0.035f;
        const bool latch = std::abs(x - 0.5f) < 0.07f && std::abs(y - 0.58f) < 0.07f;
        return lidSeam || latch ? kShade : kInk;
    });
    return sprite;
}

ScreenSprites::SpritePtr ScreenSprites::Padlock() {
    static const SpritePtr sprite = Draw("padlock", [](float x, float y) {
        const bool body = x > 0.2f && x < 0.8f && y > 0.1f && y < 0.55f;
        // The shackle is the upper half of a ring centred on the body's top edge. Body and shackle
        // meet at y = 0.55, one taking the values below and the other those from there up, so no
        // gap shows.
        const float d = std::hypot(x - 0.5f, y - 0.55f);
        const bool shackle = y >= 0.55f && d >= 0.16f && d <= 0.26f;
        const bool keyhole = std::hypot(x - 0.5f, y - 0.35f) < 0.06f;
        // Checked before the body, which surrounds the keyhole and would otherwise paint it white.
        if (keyhole) return kShade;
        return Inside(body || shackle);
    });
    return sprite;
}

ScreenSprites::SpritePtr ScreenSprites::Cross() {
    static const SpritePtr sprite = Draw("cross", [](float x, float y) {
        // The strokes end 0.15 from the border, and their round ends reach 0.09 further, so the
        // cross is not cut off at the picture's edge.
        return Inside(NearSegment(x, y, 0.15f, 0.15f, 0.85f, 0.85f, 0.09f) ||
                      NearSegment(x, y, 0.15f, 0.85f, 0.85f, 0.15f, 0.09f));
    });
    return sprite;
}

ScreenSprites::SpritePtr ScreenSprites::Plus() {
    static const SpritePtr sprite = Draw("plus", [](float x, float y) {
        return Inside((std::abs(x - 0.5f) < 0.09f && std::abs(y - 0.5f) < 0.38f) ||
                      (std::abs(y - 0.5f) < 0.09f && std::abs(x - 0.5f) < 0.38f));
    });
    return sprite;
}

ScreenSprites::SpritePtr ScreenSprites::VideoMark() {
    static const SpritePtr sprite = Draw("video", [](float x, float y) {
        // The half height shrinks linearly to the right: 0.33 at x = 0.25 and 0 at x = 0.8, which
        // makes the tip.
        return Inside(x > 0.25f && x < 0.8f && std::abs(y - 0.5f) < (0.8f - x) * 0.6f);
    });
    return sprite;
}

ScreenSprites::SpritePtr ScreenSprites::StartWordCN() {
    // Two glyphs of 11 by 11 cells with a gap: 23 columns by 11 rows, so 92 by 44 pixels.
    static const SpritePtr sprite = Word("start-cn", {{
                                                          "###########",
                                                          "...#...#...",
                                                          "...#...#...",
                                                          "...#...#...",
                                                          "###########",
                                                          "...#...#...",
                                                          "...#...#...",
                                                          "..#....#...",
                                                          "..#....#...",
                                                          ".#.....#...",
                                                          "#......#...",
                                                      },
                                                      {
                                                          "..#.....#..",
                                                          ".#.....#...",
                                                          "#####.#..#.",
                                                          ".#..#.#####",
                                                          ".#..#......",
                                                          "#..#..#####",
                                                          ".##...#...#",
                                                          "..##..#...#",
                                                          ".#..#.#...#",
                                                          "#.....#####",
                                                          "...........",
                                                      }});
    return sprite;
}

ScreenSprites::SpritePtr ScreenSprites::StartWordEN() {
    // Also 23 columns but only 7 rows, so 92 by 28 pixels: as wide as the Chinese word but lower,
    // which matters to an image that swaps the two.
    static const SpritePtr sprite =
        Word("start-en", {{"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."},
                          {"#....", "#....", "#....", "#....", "#....", "#....", "#####"},
                          {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},
                          {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}});
    return sprite;
}

}  // namespace game
