// The desktop program's window, opened on SDL's dummy video driver.
#include <gtest/gtest.h>

#include <SDL.h>

#include "Display.h"
#include "Renderer.h"

// The renderer is global to the process, so the test closes it at the end and the next one starts
// without a window.
TEST(DisplayTest, WindowIsCaptionedWithTheGameName) {
    ASSERT_TRUE(desktop::openDisplay(false));
    SDL_Window* window = engine::Renderer::window();
    ASSERT_NE(window, nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Marsh Guard");
    engine::Renderer::close();
}

// Without a window the renderer must still count as open.
TEST(DisplayTest, HeadlessRunOpensNoWindow) {
    ASSERT_TRUE(desktop::openDisplay(true));
    EXPECT_EQ(engine::Renderer::window(), nullptr);
    EXPECT_TRUE(engine::Renderer::isOpen());
    engine::Renderer::close();
}
