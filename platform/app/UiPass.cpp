/*
 * Draws canvases and then GUI labels through one shared quad batch, so the order of calls is the
 * order on screen. Draw sets the GL state and sorts the canvases, DrawTree walks each hierarchy,
 * and the image and text steps reduce components to flat corners, texture coordinates and text
 * boxes. Quads stay in the batch across canvases until the texture changes or the final flush.
 */
#include "platform/app/UiPass.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GUI.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

std::array<Vector2, 4> Flat(const std::array<Vector3, 4>& corners) {
    return {Vector2(corners[0]), Vector2(corners[1]), Vector2(corners[2]), Vector2(corners[3])};
}

}  // namespace

void UiPass::Draw(Engine& engine, int width, int height) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Stale textures go before any quad is batched, so none that is pending can refer to a deleted
    // one.
    textures_.Prune();
    text_.BeginFrame();
    batch_.Begin(width, height);
    const std::vector<Canvas*>& roots = engine.System<EventSystem>().rootCanvases();
    // Sorting works on a copy, leaving the event system's own list in its order.
    canvases_.assign(roots.begin(), roots.end());
    // A stable sort keeps canvases with equal sortingOrder in the order they were listed, so their
    // overlap does not flicker between frames.
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (const Canvas* canvas : canvases_)
        if (canvas->isActiveAndEnabled()) DrawTree(canvas->gameObject());
    DrawLabels(height);
    batch_.Flush();
}

// A parent is drawn before its children and siblings in index order, so later ones cover earlier
// ones. An inactive object hides its whole subtree, while one without a RectTransform is skipped
// but its children are still visited.
void UiPass::DrawTree(const GameObject& object) {
    if (!object.activeInHierarchy()) return;
    if (object.GetComponent<RectTransform>()) {
        for (const Image* image : object.GetComponents<Image>())
            if (image->isActiveAndEnabled()) DrawImage(*image);
        for (const Text* text : object.GetComponents<Text>())
            if (text->isActiveAndEnabled()) DrawText(*text);
    }
    const Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) DrawTree(t.GetChild(i).gameObject());
}

void UiPass::DrawImage(const Image& image) {
    const float fill = image.fillAmount();
    if (fill <= 0.f) return;
    std::array<Vector2, 4> c = Flat(image.rectTransform()->GetWorldCorners());
    Vector2 uvMin{0.f}, uvMax{1.f};
    GLuint texture = textures_.white();
    if (const Sprite* sprite = image.sprite.get()) {
        const Vector2 size{static_cast<float>(sprite->texture()->width()),
                           static_cast<float>(sprite->texture()->height())};
        // The sprite's rectangle is in texture pixels: a left edge at 64 in a texture 256 wide
        // gives u = 0.25.
        uvMin = sprite->rect().min() / size;
        uvMax = sprite->rect().max() / size;
        texture = textures_.Get(sprite->texture());
    }
    // The fill keeps the left part: the right edge moves in, and the texture with it.
    c[2] = c[1] + (c[2] - c[1]) * fill;
    c[3] = c[0] + (c[3] - c[0]) * fill;
    // Position and texture shrink by the same share, so the image is cut and not squeezed. With
    // fill 0.25 a quad 200 wide becomes 50, and a u range of 0.5 to 1 ends at 0.625.
    uvMax.x = uvMin.x + (uvMax.x - uvMin.x) * fill;
    batch_.Add(texture, c, uvMin, uvMax, image.drawColor());
}

void UiPass::DrawText(const Text& text) {
    const std::array<Vector2, 4> c = Flat(text.rectTransform()->GetWorldCorners());
    const Transform& t = text.transform();
    TextDrawer::Box box;
    box.origin = c[0];
    // Edge lengths, unlike differences in x and y, stay right for a rotated rectangle.
    box.size = {glm::length(c[3] - c[0]), glm::length(c[1] - c[0])};
    box.xAxis = Normalize(Vector2(t.TransformDirection(axis::right)));
    box.yAxis = Normalize(Vector2(t.TransformDirection(axis::up)));
    // Font sizes are in canvas units: the canvas' scale (and any of its own) makes them pixels.
    const float pixelsPerUnit = std::abs(t.lossyScale().y);
    text_.Draw(batch_, text.text, static_cast<float>(text.fontSize) * pixelsPerUnit, text.alignment, box,
               text.drawColor());
}

void UiPass::DrawLabels(int height) {
    for (const GUI::LabelRecord& label : GUI::labels()) {
        TextDrawer::Box box;
        // GUI rectangles are measured from the top-left corner.
        box.origin = {label.rect.x, static_cast<float>(height) - label.rect.y - label.rect.height};
        box.size = label.rect.size();
        // A label with a size of 0 or less takes the default. For the origin above, a label at y =
        // 10 and 20 high on a screen of 720 starts at 690.
        const int size = label.fontSize > 0 ? label.fontSize : kDefaultLabelFontSize;
        text_.Draw(batch_, label.text, static_cast<float>(size), TextAnchor::UpperLeft, box, label.color);
    }
}

}  // namespace platform
