#pragma once

#include <vector>

#include "platform/app/QuadBatch.h"
#include "platform/app/TextDrawer.h"
#include "platform/app/TextureCache.h"

namespace platform {

class Canvas;
class Engine;
class GameObject;
class Image;
class Text;

/// Draws the user interface over the scene: the running root canvases from the lowest
/// sorting order up (among equals, the one enabled first below), each in hierarchy order (a
/// parent under its children), then the frame's GUI labels.
class UiPass {
public:
    /// Size of a GUI label drawn with font size 0. [Units: px]
    static constexpr int kDefaultLabelFontSize = 16;

    void Draw(Engine& engine, int width, int height);

private:
    void DrawTree(const GameObject& object);
    void DrawImage(const Image& image);
    void DrawText(const Text& text);
    void DrawLabels(int height);

    QuadBatch batch_;
    TextureCache textures_;
    TextDrawer text_;
    std::vector<Canvas*> canvases_;  // the frame's root canvases in draw order; storage kept
};

}  // namespace platform
