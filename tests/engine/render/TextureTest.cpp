/*
 * Checks that a texture joins the end of a global list when constructed and leaves it when
 * destroyed, whether it lives on the heap or the stack.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Texture.h"

using namespace velmora;

TEST(TextureList, HoldsEveryTextureWhileItLives) {
  // Counts are taken relative to this, so textures that are already loaded do not matter.
  size_t before = Texture::Loaded().size();
  auto a = std::make_shared<Texture>("A", 2, 2);
  {
    Texture b("B", 1, 1);
    EXPECT_EQ(Texture::Loaded().size(), before + 2);
    EXPECT_EQ(Texture::Loaded().back(), &b);
  }
  EXPECT_EQ(Texture::Loaded().back(), a.get());
  a.reset();
  EXPECT_EQ(Texture::Loaded().size(), before);
}
