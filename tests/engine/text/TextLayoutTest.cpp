/*
 * Follows text from its characters to positioned glyphs. The first tests cover the separate steps:
 * visual order, style tags and Arabic preparation. The layout tests then build whole results and
 * check lines, glyph positions, colours and the source index that ties a glyph back to its
 * character. The rest deal with the fonts behind them: which face draws a character, how glyphs
 * share atlas pages, and when unused fonts are freed. Font folders, loaded fonts and the sweep are
 * state shared by the whole process, so tests that change them must leave them usable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/text/ArabicText.h"
#include "engine/text/Bidi.h"
#include "engine/text/Font.h"
#include "engine/text/FontAtlas.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLanguage.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"

using namespace velmora;

namespace {
// Letters of "سعر" (price) and Eastern digits, spelled out so the test reads in any editor.
const std::string kSeen = "\u0633\u0639\u0631";
// Puts the code points in the order they appear from left to right on screen. VisualOrder yields
// indices into the decoded text, not into the UTF-8 bytes.
std::u32string Visual(const std::string& logical, TextDirection dir) {
  std::u32string text = Utf8::Decode(logical), out;
  for (int i : Bidi::VisualOrder(text, dir)) out.push_back(text[i]);
  return out;
}
}  // namespace

// The letters of an Arabic word come out reversed while digits keep their order: the word followed
// by 1250 is seen as 1250, a space, then the word from its last letter to its first. Under Auto, a
// text that begins with Arabic is ordered as right to left.
TEST(Bidi, NumbersJoinedToArabicStayInReadingOrder) {
  struct Case {
    std::string logical;
    TextDirection dir;
    std::u32string visual;
  } cases[] = {
      {"abc 12", TextDirection::Auto, U"abc 12"},
      {kSeen + " 1250", TextDirection::RightToLeft, U"1250 \u0631\u0639\u0633"},
      {"1250 " + kSeen, TextDirection::RightToLeft, U"\u0631\u0639\u0633 1250"},
      {kSeen + " \u0661\u0662", TextDirection::RightToLeft, U"\u0661\u0662 \u0631\u0639\u0633"},
      {"Car " + kSeen, TextDirection::LeftToRight, U"Car \u0631\u0639\u0633"},
      {kSeen + " Car", TextDirection::Auto, U"Car \u0631\u0639\u0633"},
  };
  for (const Case& c : cases) EXPECT_EQ(Visual(c.logical, c.dir), c.visual) << c.logical;
}

TEST(RichText, TagsBecomeStylesAndDigitMappingSparesThem) {
  StyledText t = RichText::Parse("a<color=#ff0000>b<b>c</b></color>d<i>", Color::white());
  // The <i> tag is not taken as a style here and stays as plain characters. Styles are indexed
  // like chars, with the tags already gone, so styles[3] belongs to d.
  EXPECT_EQ(t.chars, U"abcd<i>");
  EXPECT_EQ(t.styles[1].color, Color::red());
  EXPECT_TRUE(t.styles[2].bold);
  EXPECT_EQ(t.styles[3].color, Color::white());
  EXPECT_FALSE(t.styles[3].bold);
  EXPECT_EQ(RichText::Parse("<b>x</b>", Color::white(), false).chars, U"<b>x</b>");

  // The digits between the tags become Eastern ones and the vowel mark U+064E is dropped, but the
  // 112233 inside the tag must survive or the colour could no longer be read. With the two flags
  // swapped, mark and digit both stay.
  EXPECT_EQ(ArabicText::Prepare("<color=#112233>12</color> \u0633\u064E", false, true),
            "<color=#112233>\u0661\u0662</color> \u0633");
  EXPECT_EQ(ArabicText::Prepare("\u0633\u064E 7", true, false), "\u0633\u064E 7");
}

TEST(TextLayout, WrapsAlignsAndStaysInsideTheRect) {
  ASSERT_TRUE(FontLibrary::Exists("NotoSans-Regular"));
  TextLayoutSettings s;
  s.text = "Buy this car";
  s.fontSize = 32;
  s.size = {130, 200};
  s.horizontal = 2;
  TextLayoutResult r = TextLayout::Build(s);
  ASSERT_EQ(r.lines.size(), 2u);
  EXPECT_EQ(r.lines[0], U"Buy this");
  EXPECT_EQ(r.lines[1], U"car");
  EXPECT_EQ(r.quads.size(), 10u) << "one glyph per visible letter";
  for (const GlyphQuad& q : r.quads) {
    EXPECT_GE(q.min.x, 0.0f);
    EXPECT_LE(q.max.x, 130.5f);
    EXPECT_GT(q.max.y, q.min.y);
    ASSERT_NE(q.atlas, nullptr);
  }
  float carRight = 0;
  // Source counts characters of the text: "Buy this " takes 0 to 8, so 9 and up is "car".
  for (const GlyphQuad& q : r.quads)
    if (q.source >= 9) carRight = std::max(carRight, q.max.x);
  EXPECT_NEAR(carRight, 130.0f, 4.0f) << "right aligned";

  // With wrapping off and no width at all, the newline alone still starts a second line.
  s.text = "one\ntwo";
  s.wrap = false;
  s.size = {0, 0};
  EXPECT_EQ(TextLayout::Build(s).lines.size(), 2u);
}

TEST(TextLayout, RichTagsSurviveRightToLeftLayout) {
  TextLayoutSettings s;
  s.text = "<color=#ff0000>" + kSeen + "</color> 250";
  s.direction = TextDirection::RightToLeft;
  s.size = {600, 80};
  TextLayoutResult r = TextLayout::Build(s);
  ASSERT_EQ(r.lines.size(), 1u);
  EXPECT_EQ(r.lines[0], U"250 \u0631\u0639\u0633");
  float digitsRight = 0, arabicLeft = 1e9f;
  int red = 0;
  for (const GlyphQuad& q : r.quads) {
    // Sources are counted without the tags, so the three Arabic letters are 0 to 2, the space is 3
    // and the digits are 4 to 6. Shaping may draw several letters as one glyph, so only a minimum
    // of one red glyph is asked for.
    if (q.source < 3) {
      arabicLeft = std::min(arabicLeft, q.min.x);
      EXPECT_EQ(q.color, Color::red());
      ++red;
    } else {
      digitsRight = std::max(digitsRight, q.max.x);
      EXPECT_EQ(q.color, Color::white());
    }
  }
  EXPECT_GE(red, 1);
  EXPECT_LT(digitsRight, arabicLeft) << "the number stays left of the Arabic word";
  EXPECT_EQ(r.quads.size() - red, 3u) << "no glyph comes from the tag text";
}

// A code point the named font lacks is drawn by its script's face, in the named font's weight,
// and Urdu in Nastaliq; the language also gives the paragraph its direction.
TEST(FontLibrary, FallbackKeepsTheWeightAndTheLanguagesFace) {
  const char32_t kaf = U'\u06A9', v = U'V';
  struct Case {
    const char* font;
    bool bold;
    char32_t c;
    const char* language;
    const char* drawnBy;
  } cases[] = {
      {"NotoSans-Bold", false, kaf, "ur", "NotoNastaliqUrdu-Bold"},
      {"NotoSans-Regular", false, kaf, "ur-PK", "NotoNastaliqUrdu-Regular"},
      {"NotoSans-Regular", true, kaf, "ur", "NotoNastaliqUrdu-Bold"},
      {"NotoSans-Bold", false, kaf, "ar", "NotoSansArabic-Bold"},
      {"NotoSans-Regular", false, kaf, "", "NotoSansArabic-Regular"},
      {"NotoNastaliqUrdu-Bold", false, v, "ur", "NotoSans-Bold"},
      {"NotoNastaliqUrdu-Regular", false, v, "ur", "NotoSans-Regular"},
      {"NotoNastaliqUrdu-Bold", false, kaf, "ar", "NotoNastaliqUrdu-Bold"},
  };
  // Bold comes from either the font's name or the flag. For the Arabic letter the language picks
  // Nastaliq for ur and the Arabic sans face for ar or none, but the last row keeps the named
  // Nastaliq font under ar, since a font that has the character itself needs no fallback.
  for (const Case& c : cases) {
    Font* f = FontLibrary::ForChar(c.font, c.bold, c.c, 30, c.language);
    ASSERT_NE(f, nullptr) << c.font;
    EXPECT_EQ(std::filesystem::path(f->file()).stem().string(), c.drawnBy) << c.font << " in " << c.language;
  }
  struct Tag {
    const char* tag;
    TextDirection direction;
  } tags[] = {{"ur", TextDirection::RightToLeft}, {"ar-EG", TextDirection::RightToLeft},
              {"FA_ir", TextDirection::RightToLeft}, {"en", TextDirection::LeftToRight},
              {"urd", TextDirection::LeftToRight}, {"", TextDirection::Auto}};
  // Case and the kind of separator do not matter, as FA_ir shows, but the language part must match
  // as a whole: urd is not taken for ur.
  for (const Tag& t : tags) EXPECT_EQ(TextLanguage::Direction(t.tag), t.direction) << t.tag;
}

// A new colour, a fade, reuses the shaped glyphs; tagged glyphs keep their colour and fade along.
TEST(TextLayout, AColourChangeKeepsTheShapedGlyphs) {
  Text t;
  t.text = "ab<color=#ff0000>c</color>";
  const glm::vec2 size(300, 60);
  const TextLayoutResult& first = t.Layout(size);
  ASSERT_EQ(first.quads.size(), 3u);
  // The address of the glyph array serves as its identity: if it is unchanged after the colour
  // change, the glyphs were not built anew.
  const GlyphQuad* glyphs = first.quads.data();
  t.color = Color(0.2f, 0.4f, 0.6f, 0.5f);
  const TextLayoutResult& faded = t.Layout(size);
  EXPECT_EQ(faded.quads.data(), glyphs) << "not shaped again";
  EXPECT_EQ(t.GlyphColor(faded.quads[0]), t.color);
  // The tag supplies red, green and blue; the alpha is the tag's 1 times the label's 0.5.
  EXPECT_EQ(t.GlyphColor(faded.quads[2]), Color(1, 0, 0, 0.5f));
  t.text = "abd";
  EXPECT_NE(t.Layout(size).quads.data(), glyphs) << "a new text is";
}

TEST(FontLibrary, AMissingBaseFontIsNamedWithItsRemedy) {
  EXPECT_EQ(FontLibrary::CheckDefault(), "");
  // The folders are a process-wide setting. They are put back before the message is examined, and
  // the last check confirms that the default font is found again.
  const std::vector<std::string> saved = FontLibrary::Folders();
  FontLibrary::SetFolders({"/nonexistent/velmora-fonts"});
  const std::string error = FontLibrary::CheckDefault();
  FontLibrary::SetFolders(saved);
  EXPECT_NE(error.find(FontLibrary::kDefault), std::string::npos) << error;
  EXPECT_NE(error.find("/nonexistent/velmora-fonts"), std::string::npos) << error;
  EXPECT_NE(error.find("fonts-noto-core"), std::string::npos) << error;
  EXPECT_EQ(FontLibrary::CheckDefault(), "");
}

// A glyph larger than a page gets a page of its own and is drawn whole; later glyphs go on
// sharing pages.
TEST(FontAtlas, AGlyphLargerThanAPageIsKeptWhole) {
  FontAtlas atlas;
  // Wider than a normal page by 300 pixels, with one byte per pixel. The page made for it must
  // have at least 2 pixels to spare beyond the glyph.
  const int big = FontAtlas::kPageSize + 300;
  std::vector<uint8_t> bitmap(static_cast<size_t>(big) * 40, 200);
  FontAtlas::Slot s = atlas.Add(bitmap.data(), big, 40, big);
  EXPECT_EQ(s.width, big);
  EXPECT_EQ(s.height, 40);
  ASSERT_EQ(atlas.pages().size(), 1u);
  EXPECT_GE(atlas.pages()[0].size, big + 2);
  EXPECT_EQ(atlas.pages()[0].pixels[static_cast<size_t>(s.y) * atlas.pages()[0].size + s.x + big - 1], 200)
      << "its last column is there";
  // The last argument is the row length of the source, so this takes a 10 x 10 corner out of the
  // wide bitmap. It must go to a second page of the usual size, not into the oversized one.
  FontAtlas::Slot small = atlas.Add(bitmap.data(), 10, 10, big);
  EXPECT_EQ(small.page, 1);
  EXPECT_EQ(atlas.pages()[1].size, FontAtlas::kPageSize);

  TextLayoutSettings huge;
  huge.text = "W";
  huge.fontSize = 1300;
  TextLayoutResult r = TextLayout::Build(huge);
  ASSERT_EQ(r.quads.size(), 1u);
  EXPECT_GT(r.quads[0].max.x - r.quads[0].min.x, FontAtlas::kPageSize) << "not cut to a page";
  // One unit of the quad is one pixel of the atlas, so the texture span equals the quad's width
  // divided by the size of its own page, whichever size that page has.
  EXPECT_FLOAT_EQ(r.quads[0].uvMax.x - r.quads[0].uvMin.x,
                  (r.quads[0].max.x - r.quads[0].min.x) / r.quads[0].atlas->pages()[r.quads[0].page].size);
}

// Fonts no frame has drawn since the last sweep are freed; a label that used one lays itself out
// again with a font that lives.
TEST(FontLibrary, FontsNoFrameDrewAreFreedAndLabelsLayThemselvesOutAgain) {
  Text kept, dropped;
  kept.text = dropped.text = "ab";
  kept.fontSize = 30;
  // A different size means a different font object with its own atlas, so one can be marked as
  // drawn and the other left to the sweep.
  dropped.fontSize = 31;
  const glm::vec2 size(300, 80);
  const FontAtlas* keptAtlas = kept.Layout(size).quads[0].atlas;
  // Kept as an id, not a pointer: the sweep destroys this atlas, and a later one could be given
  // the same address.
  const uint64_t droppedId = dropped.Layout(size).quads[0].atlas->id();
  const uint64_t generation = FontLibrary::generation();
  FontLibrary::MarkDrawn(keptAtlas);
  const std::vector<uint64_t> freed = FontLibrary::Sweep();
  EXPECT_NE(std::find(freed.begin(), freed.end(), droppedId), freed.end());
  EXPECT_EQ(std::find(freed.begin(), freed.end(), keptAtlas->id()), freed.end());
  EXPECT_GT(FontLibrary::generation(), generation);
  EXPECT_EQ(&FontLibrary::Get(kept.font, 30)->atlas(), keptAtlas) << "a drawn font stays";
  // Text and size are the same as before, so a cached layout would still point at the freed atlas;
  // the sweep has to make the label lay itself out anew.
  const FontAtlas* again = dropped.Layout(size).quads[0].atlas;
  EXPECT_EQ(again, &FontLibrary::Get(dropped.font, 31)->atlas());
  EXPECT_NE(again->id(), droppedId);
}
