/*
 * Draws one label from a GUI callback and reads back the record it leaves. The component changes
 * the shared colour and font size around its call and then restores them, so the test can check
 * both the values captured in the record and the state left afterwards.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/SceneTestContext.h"
#include "platform/ui/GUI.h"

namespace platform {
namespace {

class Caption : public Behaviour {
public:
    void OnGUI() override {
        // The state is static and shared by all GUI code, so it is saved here and put back after
        // the label.
        const Color colour = GUI::color();
        const int size = GUI::labelFontSize();
        GUI::SetColor(Color::Black());
        GUI::SetLabelFontSize(40);
        GUI::Label({1020.f, 0.f, 200.f, 200.f}, "60");
        GUI::SetLabelFontSize(size);
        GUI::SetColor(colour);
    }
};

TEST(GUI, LabelsRecordTheStateOfTheirCallForOneFrame) {
    SceneTestContext ctx;
    GameObject::Create("fps").AddComponent<Caption>();
    for (int frame = 0; frame < 2; ++frame) {
        ctx.Step();
        ASSERT_EQ(GUI::labels().size(), 1u) << "frame " << frame;  // each frame starts empty
        const GUI::LabelRecord& label = GUI::labels()[0];
        EXPECT_EQ(label.text, "60");
        EXPECT_EQ(label.rect, Rect(1020.f, 0.f, 200.f, 200.f));
        EXPECT_EQ(label.color, Color::Black());
        EXPECT_EQ(label.fontSize, 40);
    }
    // The record kept black and 40 although the shared state is back at its defaults.
    EXPECT_EQ(GUI::color(), Color::White());
    EXPECT_EQ(GUI::labelFontSize(), 0);
}

}  // namespace
}  // namespace platform
