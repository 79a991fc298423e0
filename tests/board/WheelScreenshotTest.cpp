// The wheel drawn off-screen in the middle of a drag: the line through the chosen letters reaches the pixels.
#include <unistd.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <memory>

#include "platform/render/HeadlessBackend.h"
#include "platform/ui/Image.h"
#include "tests/board/WheelTestScene.h"

using namespace wl;
using wheeltest::WheelTest;


namespace {

// Draws the wheel in the middle of a drag into an off-screen 1080 by 1920 backend, saves the frame
// as a PNG and reads one pixel back to compare it with the palette's line colour. The backend is
// made in BeforeScene, ahead of the canvas and wheel.
class WheelPictureTest : public WheelTest {
protected:
    void BeforeScene() override { backend = std::make_unique<HeadlessBackend>(1080, 1920); }
    std::unique_ptr<HeadlessBackend> backend;
};

TEST_F(WheelPictureTest, AWheelMidDragDrawsTheLineThroughTheChosenLetters) {
    ASSERT_TRUE(backend->ok());
    GameObject* canvas = GameObject::Find("Canvas");
    GameObject* bg = GameObject::CreateUI("Background", canvas->transform());
    bg->rectTransform()->Stretch();
    bg->AddComponent<Image>()->SetSprite("sprites/bg_meadow");
    // First among its siblings, so the meadow lies behind the wheel and cannot cover the line.
    bg->transform()->SetAsFirstSibling();

    Letters("STARE", 3);
    Drag({1, 2, 3});  // T A R
    Pointer(PointerPhase::Move, EventSystem::CanvasToScreen({-40, -380}));
    ASSERT_EQ(Hud::currentWord, "TAR");

    backend->BeginFrame(Color::Black());
    Canvas::RenderAll(*backend);
    // The process id in the name keeps test processes running side by side from overwriting each
    // other's picture.
    const std::string file = ::testing::TempDir() + std::to_string(::getpid()) + "-wheel_mid_drag.png";
    ASSERT_TRUE(backend->SaveScreenshot(file));
    if (const char* keep = std::getenv("WL_KEEP_SCREENSHOT")) backend->SaveScreenshot(keep);

    // Halfway between the first two chosen letters the pixel is the line's colour.
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr);
    // RGBA32 stores red, green, blue and alpha as consecutive bytes, so p[0] to p[2] below are the
    // colour whatever format the PNG loaded as.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    Vector3 mid = (Button(1)->_line->transform()->position() + Button(2)->_line->transform()->position()) / 2;
    Vector2 px = EventSystem::CanvasToScreen(mid.xy());
    // Screen y counts up from the bottom and image rows count down from the top: in a picture 1920
    // high, screen y 0 is row 1919.
    int x = static_cast<int>(px.x), y = rgba->h - 1 - static_cast<int>(px.y);
    // Pitch is the row length in bytes and may include padding, so it is used instead of width
    // times 4.
    auto* p = static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    Color line = LetterWheelKit::Palette("line");
    EXPECT_NEAR(p[0], line.r * 255, 12);
    EXPECT_NEAR(p[1], line.g * 255, 12);
    EXPECT_NEAR(p[2], line.b * 255, 12);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
}

}  // namespace
