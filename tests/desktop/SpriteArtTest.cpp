// The drawn look of the UI's sprites: which names have art, that other
// names fall back to the plain face with the name written on it, and that
// every piece of art stays inside its rectangle (a finger's target is the
// rectangle, and neighbours must not be painted over).
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <string>

#include "desktop/SpriteArt.h"

using bc::Color;
using bc::desktop::SpriteArtKind;
using bc::desktop::spriteArt;

namespace {

TEST(SpriteArt, NamesTheScenesUseHaveTheirArt) {
    const struct {
        const char* name;
        SpriteArtKind kind;
    } cases[] = {
        {"coin", SpriteArtKind::Coin},
        {"coin icon", SpriteArtKind::Coin},
        {"stick area", SpriteArtKind::StickArea},
        {"stick base", SpriteArtKind::StickBase},
        {"stick control", SpriteArtKind::StickKnob},
        {"run button", SpriteArtKind::RoundButton},
        {"tick", SpriteArtKind::Tick},
        {"lock", SpriteArtKind::Lock},
        {"star", SpriteArtKind::Star},
        {"star 4", SpriteArtKind::Star},
        {"sound_on", SpriteArtKind::SoundOn},
        {"sound_off", SpriteArtKind::SoundOff},
        {"ring", SpriteArtKind::Ring},
        {"marker", SpriteArtKind::Marker},
        {"reward car 1 colour 2", SpriteArtKind::Reward},
        {"reward 500 coins", SpriteArtKind::Reward},
        {"level_10", SpriteArtKind::LevelIcon},
        {"level_background", SpriteArtKind::Panel},
        {"button", SpriteArtKind::Panel},
        {"board", SpriteArtKind::Panel},
        {"arrow_left", SpriteArtKind::Panel},
        {"rate board", SpriteArtKind::Panel},
        {"swatch 2", SpriteArtKind::Panel},
    };
    for (const auto& c : cases) EXPECT_EQ(spriteArt(c.name), c.kind) << c.name;
}

TEST(SpriteArt, OtherNamesFallBackToThePlainFace) {
    // Near misses too: a numbered family needs its number, and names are
    // matched exactly as the scenes write them.
    for (const char* name : {"", "stick", "Coin", "coin_icon", "level_", "level_menu", "star x", "starfish", "reward",
                             "placed object 3"})
        EXPECT_EQ(spriteArt(name), SpriteArtKind::Unknown) << '"' << name << '"';
}

TEST(SpriteArt, RoundArtIsTheDiscs) {
    EXPECT_TRUE(bc::desktop::isRoundArt(SpriteArtKind::StickKnob));
    EXPECT_TRUE(bc::desktop::isRoundArt(SpriteArtKind::RoundButton));
    EXPECT_FALSE(bc::desktop::isRoundArt(SpriteArtKind::Lock));
    EXPECT_FALSE(bc::desktop::isRoundArt(SpriteArtKind::Unknown));
}

// An ImGui frame with no window behind it: the art is drawn into its
// background list and the vertices are read back.
class SpriteArtDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;  // leaves no imgui.ini in the folder the tests run in
        io.DisplaySize = {1280, 720};
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        ImGui::NewFrame();
    }
    void TearDown() override {
        ImGui::EndFrame();
        ImGui::DestroyContext();
    }

    struct Drawn {
        int vertices = 0;
        int outside = 0;  // beyond the rectangle and its antialiased fringe
        float maxAlpha = 0;
    };

    Drawn draw(SpriteArtKind kind, const std::string& name, ImVec2 a, ImVec2 b, Color tint, float fill = 1) {
        ImDrawList& list = *ImGui::GetBackgroundDrawList();
        const int before = list.VtxBuffer.Size;
        bc::desktop::drawSpriteArt({list, 1.0f, 1.0f}, kind, name, a, b, tint, fill);
        Drawn d;
        constexpr float kFringe = 1.5f;
        for (int i = before; i < list.VtxBuffer.Size; ++i) {
            const ImDrawVert& v = list.VtxBuffer[i];
            ++d.vertices;
            if (v.pos.x < a.x - kFringe || v.pos.x > b.x + kFringe || v.pos.y < a.y - kFringe || v.pos.y > b.y + kFringe)
                ++d.outside;
            d.maxAlpha = std::max(d.maxAlpha, static_cast<float>((v.col >> IM_COL32_A_SHIFT) & 0xFF) / 255.0f);
        }
        return d;
    }
};

TEST_F(SpriteArtDrawing, EveryArtDrawsInsideItsRectangle) {
    const struct {
        SpriteArtKind kind;
        const char* name;
    } arts[] = {
        {SpriteArtKind::Panel, "button"},          {SpriteArtKind::Coin, "coin"},
        {SpriteArtKind::Reward, "reward 500 coins"}, {SpriteArtKind::Reward, "reward car 0 colour 2"},
        {SpriteArtKind::Reward, "reward second pair"}, {SpriteArtKind::StickArea, "stick area"},
        {SpriteArtKind::StickBase, "stick base"},  {SpriteArtKind::StickKnob, "stick control"},
        {SpriteArtKind::RoundButton, "run button"}, {SpriteArtKind::Tick, "tick"},
        {SpriteArtKind::Lock, "lock"},             {SpriteArtKind::LevelIcon, "level_1"},
        {SpriteArtKind::Star, "star"},
        {SpriteArtKind::SoundOn, "sound_on"},      {SpriteArtKind::SoundOff, "sound_off"},
        {SpriteArtKind::Marker, "marker"},         {SpriteArtKind::Ring, "ring"},
        {SpriteArtKind::Pedal, "throttle"},        {SpriteArtKind::Brake, "brake"},
        {SpriteArtKind::Steering, "steering"},     {SpriteArtKind::Cog, "car settings"},
        {SpriteArtKind::Heart, "like"},            {SpriteArtKind::CarPicture, "offered car picture"},
        {SpriteArtKind::BankCard, "bank card picture"},
    };
    // Square, tall and wide rectangles, as the scenes lay them out.
    const ImVec2 boxes[][2] = {{{100, 100}, {190, 190}}, {{300, 50}, {410, 250}}, {{500, 400}, {760, 470}}};
    for (const auto& art : arts)
        for (const auto& box : boxes) {
            const Drawn d = draw(art.kind, art.name, box[0], box[1], {0.3f, 0.5f, 0.9f, 1});
            EXPECT_GT(d.vertices, 0) << art.name;
            EXPECT_EQ(d.outside, 0) << art.name << " in a " << box[1].x - box[0].x << "x" << box[1].y - box[0].y << " box";
        }
}

TEST_F(SpriteArtDrawing, AClearStarKeepsItsOutlineAndAClearCoinVanishes) {
    // The rating panel unlights a star by making it clear.
    EXPECT_GT(draw(SpriteArtKind::Star, "star", {0, 0}, {90, 90}, {1, 0.8f, 0.15f, 0}).maxAlpha, 0.3f);
    EXPECT_EQ(draw(SpriteArtKind::Coin, "coin", {0, 0}, {90, 90}, {1, 0.8f, 0.15f, 0}).maxAlpha, 0.0f);
}

TEST_F(SpriteArtDrawing, TheCountdownRingShrinksWithItsFill) {
    const ImVec2 a{0, 0}, b{56, 56};
    const Color blue{0.2f, 0.55f, 0.92f, 1};
    const int empty = draw(SpriteArtKind::Ring, "ring", a, b, blue, 0).vertices;
    const int half = draw(SpriteArtKind::Ring, "ring", a, b, blue, 0.5f).vertices;
    const int full = draw(SpriteArtKind::Ring, "ring", a, b, blue, 1).vertices;
    // Only the faint track is left when the time is up.
    EXPECT_LT(empty, half);
    EXPECT_LT(empty, full);
}

TEST_F(SpriteArtDrawing, ATinyRectangleDrawsNothing) {
    EXPECT_EQ(draw(SpriteArtKind::Coin, "coin", {10, 10}, {10.5f, 30}, {1, 1, 1, 1}).vertices, 0);
}

}  // namespace
