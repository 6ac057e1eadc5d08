/*
 * Renders a fixed scene headlessly, reads the written PNG back and compares chosen pixels with
 * colours computed on the CPU. The fixture builds the scene in SetUp, tests may change it, and
 * Shoot then runs two frames and loads the second one's picture. Expected places come from the
 * camera's own projection for 3D objects and from halved canvas units for the UI. All picture
 * coordinates count from the bottom-left. A last test runs the headless loop alone and checks
 * which frames are saved and reported.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <stb/stb_image.h>

#include "platform/app/DesktopApp.h"
#include "platform/app/MeshPass.h"
#include "platform/app/Renderer.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneTestContext.h"
#include "platform/render/Camera.h"
#include "platform/render/GL.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/Sprite.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GUI.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

constexpr int kWidth = DesktopApp::kHeadlessWidth;
constexpr int kHeight = DesktopApp::kHeadlessHeight;

struct Rgb {
    int r, g, b;
};

// Clamps before scaling and rounds to nearest: 0.5 becomes 127.5 and then 128, while 1.2 becomes
// 255.
Rgb ToRgb(const Color& c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return {byte(c.r), byte(c.g), byte(c.b)};
}

/// A PNG read back, addressed like the screen: pixels from the bottom-left.
class Picture {
public:
    explicit Picture(const std::filesystem::path& path) {
        int channels = 0;
        // Asks for three channels whatever the file holds, so a pixel is three bytes. On failure
        // the pointer is null, which loaded() reports.
        data_ = stbi_load(path.c_str(), &width_, &height_, &channels, 3);
    }
    ~Picture() { stbi_image_free(data_); }
    // The object owns the pixel buffer; a copy would free it a second time.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool loaded() const { return data_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The file's rows run from the top down, so y is flipped: y 0 in a 960-pixel-high picture
    // reads stored row 959. The picture must be loaded and the point must lie inside it.
    Rgb At(int x, int y) const {
        const unsigned char* p = data_ + (static_cast<std::size_t>(height_ - 1 - y) * width_ + x) * 3;
        return {p[0], p[1], p[2]};
    }
    /// Pixels of the rectangle (from the bottom-left) that differ from `colour`.
    int CountOtherThan(const Rgb& colour, int x0, int y0, int x1, int y1) const {
        // x1 and y1 are exclusive, so a rectangle from 300 to 500 covers 200 columns. A summed
        // difference of up to 24 still counts as the same colour.
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (Distance(At(x, y), colour) > 24) ++count;
        return count;
    }
    // Sum of the three channel differences, from 0 for equal colours to 765 between black and
    // white. The tolerances in the tests are in this unit.
    static int Distance(const Rgb& a, const Rgb& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }

private:
    unsigned char* data_ = nullptr;
    int width_ = 0, height_ = 0;
};

#define EXPECT_RGB_NEAR(actual, expected, tolerance)                                                       \
    do {                                                                                                   \
        const Rgb a_ = (actual), e_ = (expected);                                                          \
        EXPECT_LE(Picture::Distance(a_, e_), tolerance) << "got " << a_.r << "," << a_.g << "," << a_.b    \
                                                        << " want " << e_.r << "," << e_.g << "," << e_.b; \
    } while (0)

/// Lit colour of a face whose outward normal is `normal`, as the mesh pass shades it.
Color Lit(const Color& base, const Vector3& normal) {
    // The light direction points away from the light, so it is negated. A face turned away gives a
    // negative product, which is cut to 0 and leaves it with the ambient share.
    const float lit = std::max(glm::dot(normal, -Normalize(MeshPass::kLightDirection)), 0.f);
    const float k = MeshPass::kAmbient + (1.f - MeshPass::kAmbient) * lit;
    return {base.r * k, base.g * k, base.b * k, base.a};
}

// Blends a translucent colour onto an opaque one: white with alpha 0.5 over a grey of 0.2 gives
// 0.5 + 0.2 * 0.5 = 0.6 per channel.
Color Over(const Color& top, const Color& below) {
    return {top.r * top.a + below.r * (1.f - top.a), top.g * top.a + below.g * (1.f - top.a),
            top.b * top.a + below.b * (1.f - top.a), 1.f};
}

MeshRenderer& MakeBox(const std::string& name, const Vector3& position, float size, const Color& color) {
    GameObject& box = GameObject::Create(name);
    box.transform().SetPosition(position);
    box.AddComponent<MeshFilter>().SetSharedMesh(PrimitiveMesh::Cube(size));
    return box.AddComponent<MeshRenderer>(std::vector<Material>{{"box", color}});
}

RectTransform& MakeRect(const std::string& name, Transform& parent, const Vector2& centre,
                        const Vector2& size) {
    RectTransform& rect = RectTransform::Create(name, &parent);
    // Both anchors sit at the parent's lower-left corner, so the position is measured from there
    // and the size delta is the full size.
    rect.SetAnchors({0.f, 0.f}, {0.f, 0.f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(centre);
    return rect;
}

/// Draws one line across the screen on the after-render pass, in GL's unit square.
class LineDrawer final : public Behaviour {
public:
    float y = 0.f;  // fraction of the screen height
    void OnRenderObject() override {
        // LoadOrtho replaces the current matrices; the push and pop keep that from reaching
        // whatever is drawn afterwards.
        GL::PushMatrix();
        GL::LoadOrtho();
        GL::Begin(GL::LINES);
        GL::Color({1.f, 1.f, 0.f, 1.f});
        // From 10 to 90 % of the width, which is x 54 to 486 on a picture 540 pixels wide.
        GL::Vertex3(0.1f, y, 0.f);
        GL::Vertex3(0.9f, y, 0.f);
        GL::End();
        GL::PopMatrix();
    }
};

class LabelDrawer final : public Behaviour {
public:
    void OnGUI() override {
        GUI::SetColor(Color::White());
        GUI::SetLabelFontSize(24);
        // GUI rectangles count y downwards from the top of the screen, unlike the canvas and
        // Picture.
        GUI::Label({10.f, 10.f, 300.f, 40.f}, "Score 120");
    }
};

/// Camera 4 m in front of the origin looking along +z; a red cube at the origin (its face
/// towards the camera fills the centre); a 70 % blue box above it; a white particle below;
/// a canvas with a plain green rectangle, a half-filled two-colour sprite and texts; a GUI
/// label at the top-left and a yellow GL line near the bottom.
class ScreenshotTest : public ::testing::Test {
protected:
    static constexpr Color kRed{0.9f, 0.1f, 0.1f, 1.f};
    static constexpr Color kGlass{0.1f, 0.2f, 0.9f, 0.7f};
    static constexpr Color kGreen{0.1f, 0.8f, 0.2f, 1.f};
    static constexpr Color kBlue{0.f, 0.f, 1.f, 1.f};
    static constexpr Color kYellow{1.f, 1.f, 0.f, 1.f};

    void SetUp() override {
        // SDL reads this variable when its video starts, so it has to be set before Shoot starts
        // the app.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.setTag(Camera::kMainCameraTag);
        cameraObject.transform().SetPosition({0.f, 0.f, -4.f});
        camera_ = &cameraObject.AddComponent<Camera>();

        // With an edge of 1.2 the face towards the camera lies at z -0.6, the point the tests
        // project to find the cube on screen.
        cube_ = &MakeBox("Cube", {0.f, 0.f, 0.f}, 1.2f, kRed).gameObject();
        // Below the cube and clear of it, so only the background shows through; its near face is
        // at z -0.3.
        MakeBox("Glass", {0.f, -1.5f, 0.f}, 0.6f, kGlass);

        GameObject& sparks = GameObject::Create("Sparks");
        sparks.transform().SetPosition(kParticleAt);
        auto& particles = sparks.AddComponent<ParticleSystem>();
        // No steady emission, a burst of one and no speed leave a single particle resting at the
        // object's position, with a lifetime far longer than the two frames run.
        particles.emissionRate = 0.f;
        particles.burstCount = 1;
        particles.startSpeed = 0.f;
        particles.startSize = 0.3f;
        particles.startLifetime = 10.f;
        particles.startColor = Color::White();

        RectTransform& canvas = RectTransform::Create("Canvas");
        canvas.gameObject().AddComponent<Canvas>();
        // Canvas units are pixels x 2 at the headless 540 x 960.
        MakeRect("Green", canvas.transform(), {200.f, 100.f}, {200.f, 100.f})
            .gameObject()
            .AddComponent<Image>()
            .color = kGreen;

        RectTransform& faded = MakeRect("Faded", canvas.transform(), {100.f, 1000.f}, {120.f, 80.f});
        faded.gameObject().AddComponent<AlphaGroup>().SetAlpha(0.5f);
        // Centred at half the parent's size and equally large, so it covers the parent exactly;
        // its own colour is left alone and the group's alpha alone makes it translucent.
        MakeRect("White", faded.transform(), {60.f, 40.f}, {120.f, 80.f}).gameObject().AddComponent<Image>();

        auto texture = std::make_shared<Texture2D>(4, 1, "halves");
        // Two blue texels, then two yellow ones. With the fill at one half, the cut falls where
        // the colours meet, so no yellow may appear.
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, 0, x < 2 ? kBlue : kYellow);
        half_ = &MakeRect("Half", canvas.transform(), {800.f, 100.f}, {400.f, 100.f})
                     .gameObject()
                     .AddComponent<Image>();
        half_->sprite = std::make_shared<Sprite>(texture);
        half_->SetFillAmount(0.5f);

        Text& text = MakeRect("Title", canvas.transform(), {540.f, 1600.f}, {600.f, 120.f})
                         .gameObject()
                         .AddComponent<Text>();
        text.text = "Level 3";
        text.fontSize = 80;
        text.color = Color::Black();

        Text& chinese = MakeRect("Chinese", canvas.transform(), {540.f, 1400.f}, {600.f, 120.f})
                            .gameObject()
                            .AddComponent<Text>();
        chinese.text = "开始游戏";
        chinese.fontSize = 80;
        chinese.color = Color::Black();

        GameObject& overlays = GameObject::Create("Overlays");
        // Turns the pixel row into a fraction of the height: 15.5 / 960 aims at the centre of row
        // 15, so the line does not fall on the border between two rows.
        overlays.AddComponent<LineDrawer>().y = kLineRow / static_cast<float>(kHeight);
        overlays.AddComponent<LabelDrawer>();
    }

    void TearDown() override { std::filesystem::remove_all(folder_); }

    /// Runs two frames and reads the second one's screenshot.
    std::unique_ptr<Picture> Shoot() {
        // Two frames, saving each second one, into the test's folder and without a frame callback,
        // so frame 2 is the one file written.
        DesktopApp::RunHeadless(ctx_.engine(), {2, 2, folder_, {}});
        auto picture = std::make_unique<Picture>(DesktopApp::ScreenshotPath(folder_, 2));
        EXPECT_TRUE(picture->loaded());
        return picture;
    }

    // Drops the depth and keeps the pixel position, which counts from the bottom-left like
    // Picture::At.
    Vector2 ScreenOf(const Vector3& world) const { return Vector2(camera_->WorldToScreenPoint(world)); }

    static constexpr Vector3 kParticleAt{1.05f, 1.6f, 0.f};
    static constexpr float kLineRow = 15.5f;  // a pixel row's centre

    // As a member it is built before SetUp runs, so the scene already exists when the objects are
    // created.
    SceneTestContext ctx_;
    Camera* camera_ = nullptr;
    GameObject* cube_ = nullptr;
    Image* half_ = nullptr;
    // The process id keeps test programs running at the same time from writing into or deleting
    // each other's pictures.
    const std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("platform_app_shots_" + std::to_string(::getpid()));
};

TEST_F(ScreenshotTest, DrawsSceneUiAndOverlaysWhereTheyBelong) {
    const auto shot = Shoot();
    ASSERT_TRUE(shot->loaded());
    ASSERT_EQ(shot->width(), kWidth);
    ASSERT_EQ(shot->height(), kHeight);
    const Picture& p = *shot;
    const Rgb background = ToRgb(Renderer::kBackground);

    // The cube's face towards the camera (outward normal -z): its front, not its inside.
    const Vector2 centre = ScreenOf({0.f, 0.f, -0.6f});
    EXPECT_RGB_NEAR(p.At(static_cast<int>(centre.x), static_cast<int>(centre.y)),
                    ToRgb(Lit(kRed, -axis::forward)), 6);

    // The 70 % box over the background: blended, its front face in front.
    const Vector2 glass = ScreenOf({0.f, -1.5f, -0.3f});
    EXPECT_RGB_NEAR(p.At(static_cast<int>(glass.x), static_cast<int>(glass.y)),
                    ToRgb(Over(Lit(kGlass, -axis::forward), Renderer::kBackground)), 8);

    // The particle is expected as pure white, without the shading applied to the boxes.
    const Vector2 spark = ScreenOf(kParticleAt);
    EXPECT_RGB_NEAR(p.At(static_cast<int>(spark.x), static_cast<int>(spark.y)), ToRgb(Color::White()), 6);

    // UI at half scale: the green rectangle centred at (100, 50) px, 100 x 50 px.
    EXPECT_RGB_NEAR(p.At(100, 50), ToRgb(kGreen), 3);
    // The rectangle spans x 50 to 150 and y 25 to 75. This point is just inside its lower-left
    // corner; the next two are just outside its left and top edges.
    EXPECT_RGB_NEAR(p.At(55, 30), ToRgb(kGreen), 3);
    EXPECT_RGB_NEAR(p.At(45, 50), background, 3);
    EXPECT_RGB_NEAR(p.At(100, 80), background, 3);

    // A white image under a half-transparent group, centred at (50, 500) px.
    EXPECT_RGB_NEAR(p.At(50, 500), ToRgb(Over(Color::White().WithAlpha(0.5f), Renderer::kBackground)), 3);

    // The half-filled sprite spans x 300..500 px, y 25..75 px: its blue left half shows, the
    // yellow right half and the unfilled part do not.
    EXPECT_RGB_NEAR(p.At(330, 50), ToRgb(kBlue), 6);
    EXPECT_RGB_NEAR(p.At(450, 50), background, 3);
    // Blue and background both differ from yellow, so all 200 * 50 pixels must count; a smaller
    // number means some yellow was drawn.
    EXPECT_EQ(p.CountOtherThan(ToRgb(kYellow), 300, 25, 500, 75), 200 * 50);

    // Texts: dark glyph pixels inside their rectangles, none right outside them.
    for (const int centreY : {800, 700}) {
        // The canvas heights 1600 and 1400 are 800 and 700 px, and each 600 x 120 text box becomes
        // 300 x 60 px centred at x 270, which gives 120 to 420 and 30 px either way.
        const int inked = p.CountOtherThan(background, 120, centreY - 30, 420, centreY + 30);
        EXPECT_GT(inked, 400) << "text at y " << centreY;
        EXPECT_EQ(p.CountOtherThan(background, 120, centreY + 31, 420, centreY + 45), 0)
            << "text at y " << centreY;
    }
    int black = 0;
    // Scans the single row through the title's middle. A few nearly black pixels show that strokes
    // reach the full text colour and are not just faint edges.
    for (int x = 120; x < 420; ++x)
        if (Picture::Distance(p.At(x, 800), {0, 0, 0}) < 60) ++black;
    EXPECT_GT(black, 5);

    // The label's rectangle starts 10 px below the top-left corner.
    EXPECT_GT(p.CountOtherThan(background, 10, kHeight - 50, 310, kHeight - 10), 100);
    // The ten rows above the label must be empty; a label placed without its offset from the top
    // would put ink here.
    EXPECT_EQ(p.CountOtherThan(background, 10, kHeight - 10, 310, kHeight), 0);

    const int row = static_cast<int>(kLineRow);
    EXPECT_RGB_NEAR(p.At(kWidth / 2, row), ToRgb(kYellow), 3);
    // Three rows to either side are background, so the line is thin and on the right row; x 20
    // below lies left of its start at 54.
    EXPECT_RGB_NEAR(p.At(kWidth / 2, row + 3), background, 3);
    EXPECT_RGB_NEAR(p.At(kWidth / 2, row - 3), background, 3);
    EXPECT_RGB_NEAR(p.At(20, row), background, 3);

    // Background in an empty corner.
    EXPECT_EQ(p.CountOtherThan(background, kWidth - 60, kHeight - 60, kWidth, kHeight), 0);
}

TEST_F(ScreenshotTest, HiddenObjectsAndEmptiedFillsAreNotDrawn) {
    cube_->SetActive(false);
    half_->SetFillAmount(0.f);

    const auto shot = Shoot();
    ASSERT_TRUE(shot->loaded());
    const Rgb background = ToRgb(Renderer::kBackground);
    const Vector2 centre = ScreenOf({0.f, 0.f, -0.6f});
    // The same point that shows red in the full scene; the inactive cube must leave the background
    // there.
    EXPECT_RGB_NEAR(shot->At(static_cast<int>(centre.x), static_cast<int>(centre.y)), background, 3);
    // A fill of 0 must draw nothing at all, not a thin remaining strip.
    EXPECT_EQ(shot->CountOtherThan(background, 300, 25, 500, 75), 0);
}

TEST_F(ScreenshotTest, MirroredObjectsStillShowTheirFront) {
    // A negative scale on one axis reverses the winding of the triangles. Face culling that
    // ignored this would drop the front and show the cube's inside.
    cube_->transform().SetLocalScale({-1.f, 1.f, 1.f});
    const auto shot = Shoot();
    ASSERT_TRUE(shot->loaded());
    const Vector2 centre = ScreenOf({0.f, 0.f, -0.6f});
    EXPECT_RGB_NEAR(shot->At(static_cast<int>(centre.x), static_cast<int>(centre.y)),
                    ToRgb(Lit(kRed, -axis::forward)), 6);
}

TEST(HeadlessRunTest, WritesEveryNthFrameAndReportsEachFrame) {
    SceneTestContext ctx;
    // Neither this folder nor its parent is made here, so the run has to create both levels; the
    // clean-up at the end removes the parent.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("platform_app_run_" + std::to_string(::getpid())) / "nested";
    std::vector<int> seen;
    // Five frames, saving each second one: files appear for 2 and 4, while the callback sees all
    // five.
    DesktopApp::RunHeadless(ctx.engine(), {5, 2, folder, [&](int frame) { seen.push_back(frame); }});
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5}));
    std::vector<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        written.push_back(entry.path().filename());
    // Directory iteration has no defined order, so the names are sorted before comparing.
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<std::string>{"frame_00002.png", "frame_00004.png"}));
    std::filesystem::remove_all(folder.parent_path());
}

}  // namespace
}  // namespace platform
