// The bitmap-font text mesh: glyph boxes, the mesh it builds, redraws on change, odd input,
// and what ends up on screen.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stb_easy_font.h>

#include <filesystem>
#include <set>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/app.h"
#include "engine/render/camera.h"
#include "game/TextMesh/SimpleTextMesh.h"

using namespace engine;
using game::Color32;
using game::SimpleTextMesh;
using game::TextGlyphs;

namespace {

// The font pixels stb_easy_font inks for `text` (x, y down), as a set.
std::set<std::pair<int, int>> FontPixels(std::string text) {
  // Each quad takes 64 bytes, so 2000 bytes leave room for 31 quads per character.
  std::vector<char> buf(text.size() * 2000 + 64);
  int quads = stb_easy_font_print(0, 0, text.data(), nullptr, buf.data(), static_cast<int>(buf.size()));
  std::set<std::pair<int, int>> px;
  for (int i = 0; i < quads; ++i) {
    // A vertex is 16 bytes, so offsets 0 and 32 are the first and third corners, which lie
    // diagonally opposite and give the quad's extent.
    const float* a = reinterpret_cast<const float*>(buf.data() + i * 64);
    const float* c = reinterpret_cast<const float*>(buf.data() + i * 64 + 32);
    // The upper bounds are exclusive: a quad from 0 to 4 inks pixels 0 to 3.
    for (int y = static_cast<int>(std::min(a[1], c[1])); y < static_cast<int>(std::max(a[1], c[1])); ++y)
      for (int x = static_cast<int>(std::min(a[0], c[0])); x < static_cast<int>(std::max(a[0], c[0])); ++x)
        px.insert({x, y});
  }
  return px;
}

bool Overlap(const TextGlyphs::Box& a, const TextGlyphs::Box& b) {
  // The comparisons are strict, so boxes that merely share an edge do not count as overlapping.
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

int CoveringBoxes(const TextGlyphs& g, float x, float y) {
  int n = 0;
  // Each test adds 0 or 1. A result above 1 means the point would be painted more than once, which
  // shows when the colour is translucent.
  for (const auto& b : g.boxes) n += x > b.x0 && x < b.x1 && y > b.y0 && y < b.y1;
  return n;
}

TEST(SimpleTextMeshGlyphs, BoxesCoverExactlyTheFontsPixelsWithoutOverlapping) {
  for (std::string text : {"8", "0", "14*13", "59+59", "99-98", "?", "Ag\n12"}) {
    TextGlyphs g = SimpleTextMesh::BuildGlyphs(text, 0);
    // The expected pixels come straight from the font library, so BuildGlyphs is checked against
    // an independent result.
    auto pixels = FontPixels(text);
    ASSERT_FALSE(g.boxes.empty()) << text;
    for (size_t i = 0; i < g.boxes.size(); ++i)
      for (size_t j = i + 1; j < g.boxes.size(); ++j) EXPECT_FALSE(Overlap(g.boxes[i], g.boxes[j])) << text;
    // Every pixel centre of the text's area is covered once when inked and never otherwise.
    for (int y = -1; y < 26; ++y)
      for (int x = -1; x < 40; ++x)
        EXPECT_EQ(CoveringBoxes(g, x + 0.5f, y + 0.5f), pixels.count({x, y}) ? 1 : 0)
            << text << " at " << x << "," << y;
  }
}

TEST(SimpleTextMeshGlyphs, WeightThickensStrokesAndKeepsBoxesApart) {
  TextGlyphs thin = SimpleTextMesh::BuildGlyphs("808", 0);
  TextGlyphs bold = SimpleTextMesh::BuildGlyphs("808", 0.5f);
  EXPECT_FLOAT_EQ(thin.inkRight - thin.inkLeft, 16);  // two 6-pixel advances and a 4-pixel digit
  // The weight widens the whole text by half a pixel, not each advance: 16 becomes 16.5, and the
  // height goes from 7 to 7.5.
  EXPECT_FLOAT_EQ(bold.inkRight - bold.inkLeft, 16.5f);
  EXPECT_FLOAT_EQ(thin.lineBottom - thin.lineTop, 7);
  EXPECT_FLOAT_EQ(bold.lineBottom - bold.lineTop, 7.5f);
  auto area = [](const TextGlyphs& g) {
    float a = 0;
    for (auto& b : g.boxes) a += (b.x1 - b.x0) * (b.y1 - b.y0);
    return a;
  };
  // The outer size hardly grows, so the inked area is what shows that the strokes themselves got
  // thicker.
  EXPECT_GT(area(bold), area(thin) * 1.3f);
  for (size_t i = 0; i < bold.boxes.size(); ++i)
    for (size_t j = i + 1; j < bold.boxes.size(); ++j) EXPECT_FALSE(Overlap(bold.boxes[i], bold.boxes[j]));
  // The loops of an eight stay open.
  EXPECT_EQ(CoveringBoxes(SimpleTextMesh::BuildGlyphs("8", 0.5f), 2, 2), 0);
  // The digit is 4 pixels wide and 7 tall, so (2, 2) and (2, 5) fall inside its upper and lower
  // loops.
  EXPECT_EQ(CoveringBoxes(SimpleTextMesh::BuildGlyphs("8", 0.5f), 2, 5), 0);
}

TEST(SimpleTextMeshGlyphs, TextTheFontCannotDrawIsShownAsQuestionMarksAndCut) {
  struct Case {
    std::string text, shownAs;
  } cases[] = {
      {"\xC3\xA9", "?"},          // one UTF-8 character, one mark
      {"1\t2", "1?2"},
      {"\x7F", "?"},              // past the font's table
      {std::string("a\0b", 3), "a?b"},
      {"\x01\xFF", "??"},
  };
  for (const auto& c : cases) {
    TextGlyphs g = SimpleTextMesh::BuildGlyphs(c.text, 0);
    TextGlyphs expected = SimpleTextMesh::BuildGlyphs(c.shownAs, 0);
    EXPECT_TRUE(g.replaced) << c.shownAs;
    // The replaced text must match the plain text with question marks in box count and right edge,
    // so a two-byte character may not leave a second mark or a gap.
    ASSERT_EQ(g.boxes.size(), expected.boxes.size()) << c.shownAs;
    EXPECT_FLOAT_EQ(g.inkRight, expected.inkRight) << c.shownAs;
  }
  TextGlyphs longText = SimpleTextMesh::BuildGlyphs(std::string(5000, '8'), 0);
  EXPECT_TRUE(longText.truncated);
  // Each character but the last advances 6 pixels and the last digit inks 4, so three digits would
  // end at 2 * 6 + 4 = 16. The same sum at the limit shows where the text was cut.
  EXPECT_FLOAT_EQ(longText.inkRight, (SimpleTextMesh::kMaxCharacters - 1) * 6 + 4);
  for (std::string nothing : {"", " ", "   "}) EXPECT_TRUE(SimpleTextMesh::BuildGlyphs(nothing, 0).boxes.empty());
}

class SimpleTextMeshObject : public ::testing::Test {
 protected:
  // Puts a label at (2, 1) with font pixels 0.1 units wide. The fields are set before Refresh, so
  // the mesh is ready without running a frame.
  SimpleTextMesh* Make(std::string text, Color32 color = {}) {
    SceneObject* o = CreateObject("label");
    o->transform().SetPosition({2, 1, 0});
    auto* t = o->AddComponent<SimpleTextMesh>();
    t->text = std::move(text);
    t->color = color;
    t->characterSize = 0.1f;
    t->Refresh();
    return t;
  }
  // A fixture member, so each test starts with a new engine that exists before Make creates an
  // object.
  Engine engine;
};

TEST_F(SimpleTextMeshObject, BuildsColouredTrianglesAnchoredOnItsOffset) {
  SimpleTextMesh* t = Make("12", {47, 255, 0, 128});
  MeshRenderer* mesh = t->GetComponent<MeshRenderer>();
  ASSERT_NE(mesh, nullptr) << "the renderer is added with the text";
  ASSERT_FALSE(mesh->vertices.empty());
  // Each box is a quad with four vertices of its own and two triangles, hence six indices for
  // every four vertices.
  EXPECT_EQ(mesh->triangles.size(), mesh->vertices.size() / 4 * 6);
  for (const Color& c : mesh->colors) EXPECT_EQ(c, Color(47 / 255.0f, 1, 0, 128 / 255.0f));

  // Centred on the object: "12" is 10 font pixels wide ("1" starts one pixel in) and 7 tall.
  Bounds b = mesh->WorldBounds();
  EXPECT_NEAR(b.center.x, 2, 1e-4);
  EXPECT_NEAR(b.center.y, 1, 1e-4);
  EXPECT_NEAR(b.Size().x, 0.9f, 1e-4);
  EXPECT_NEAR(b.Size().y, 0.7f, 1e-4);

  struct Case {
    TextAnchor anchor;
    // The offset moves the anchor point from (2, 1) to (2.5, 0.5), and the text is 0.9 by 0.7.
    // BottomLeft starts right there, TopRight at 2.5 - 0.9 = 1.6 and 0.5 - 0.7 = -0.2, and Top at
    // 2.5 - 0.45 = 2.05.
    Vec2 lowerLeft;
  } cases[] = {{TextAnchor::BottomLeft, {2.5f, 0.5f}}, {TextAnchor::TopRight, {1.6f, -0.2f}}, {TextAnchor::Top, {2.05f, -0.2f}}};
  for (auto& c : cases) {
    t->anchor = c.anchor;
    t->offset = {0.5f, -0.5f};
    t->Refresh();
    Bounds a = mesh->WorldBounds();
    EXPECT_NEAR(a.Min().x, c.lowerLeft.x, 1e-4);
    EXPECT_NEAR(a.Min().y, c.lowerLeft.y, 1e-4);
  }
}

TEST_F(SimpleTextMeshObject, RedrawsWhenTheTextOrTheColourChangesByTheNextFrame) {
  SimpleTextMesh* t = Make("1");
  MeshRenderer* mesh = t->GetComponent<MeshRenderer>();
  size_t one = mesh->vertices.size();
  t->text = "88";
  // Refresh is not called from here on, so the frame itself has to notice each changed field.
  engine.RunFrame(1.0 / 60);
  EXPECT_GT(mesh->vertices.size(), one);
  // Two digits span 6 + 4 = 10 font pixels, which is 1.0 at size 0.1 and 2.0 once the size is
  // doubled below.
  EXPECT_NEAR(mesh->WorldBounds().Size().x, 1.0f, 1e-4);

  // Only the alpha changes here, so comparing the text alone would miss it.
  t->color.a = 0;
  engine.RunFrame(1.0 / 60);
  for (const Color& c : mesh->colors) EXPECT_EQ(c.a, 0);

  t->characterSize = 0.2f;
  engine.RunFrame(1.0 / 60);
  EXPECT_NEAR(mesh->WorldBounds().Size().x, 2.0f, 1e-4);

  // Empty text must clear the old mesh, or the previous digits would stay on screen.
  t->text.clear();
  engine.RunFrame(1.0 / 60);
  EXPECT_TRUE(mesh->vertices.empty());
  EXPECT_TRUE(mesh->triangles.empty());
}

TEST_F(SimpleTextMeshObject, BadSizesAndUnprintableTextDrawNothingOrMarksWithOneLogLine) {
  std::vector<std::string> warnings;
  // The lambda writes to a local vector by reference, so the sink must be removed before the test
  // ends.
  int sink = AddLogSink([&](LogLevel level, const std::string& line) {
    if (level == LogLevel::Warning) warnings.push_back(line);
  });
  SimpleTextMesh* t = Make("\xE2\x9C\x93 ok");
  MeshRenderer* mesh = t->GetComponent<MeshRenderer>();
  EXPECT_FALSE(mesh->vertices.empty());
  t->color.a = 10;  // the same text again: no second line
  t->Refresh();
  EXPECT_EQ(warnings.size(), 1u);

  for (float bad : {std::nanf(""), -1.0f, INFINITY}) {
    t->characterSize = bad;
    t->Refresh();
    EXPECT_TRUE(mesh->vertices.empty()) << bad;
  }
  // One line from the unprintable text plus one for each of the three bad sizes.
  EXPECT_EQ(warnings.size(), 4u);
  RemoveLogSink(sink);
}

TEST_F(SimpleTextMeshObject, ClonedObjectsDrawTheSameText) {
  SimpleTextMesh* t = Make("7", {1, 2, 3, 4});
  // The weight changes after Make has refreshed, so a frame runs before the two meshes are
  // compared.
  t->weight = 0.5f;
  SceneObject* copy = engine.Clone(t->sceneObject(), {0, 0, 0});
  engine.RunFrame(1.0 / 60);
  auto* ct = copy->GetComponent<SimpleTextMesh>();
  ASSERT_NE(ct, nullptr);
  EXPECT_EQ(ct->text, "7");
  EXPECT_EQ(ct->color, (Color32{1, 2, 3, 4}));
  EXPECT_EQ(copy->GetComponent<MeshRenderer>()->vertices.size(), t->GetComponent<MeshRenderer>()->vertices.size());
}

// What a player sees: the ink lands where the text is, in its colour, the inside of a digit open.
TEST(SimpleTextMeshPicture, InkLandsOnScreenInItsColour) {
  AppOptions o;
  o.width = 400;
  o.height = 400;
  std::filesystem::path file = std::filesystem::temp_directory_path() / "mw-textmesh.png";
  {
    // The inner block destroys the app before the picture is read back, leaving the saved file as
    // the only thing checked.
    HeadlessApp app(o, [](Engine& e) {
      e.RegisterScene("t", [] {
        SceneObject* cam = CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->SetBackgroundColor(Color::Black());
        SceneObject* label = CreateObject("label");
        auto* t = label->AddComponent<SimpleTextMesh>();
        t->text = "0";
        t->color = {255, 40, 40, 255};
        t->characterSize = 1.0f;  // 4 x 7 units on a 10 x 10 view
      });
    });
    app.Step();
    ASSERT_TRUE(app.Screenshot(file));
  }
  SDL_Surface* raw = IMG_Load(file.string().c_str());
  ASSERT_NE(raw, nullptr);
  // RGBA32 fixes the byte order as red, green, blue, alpha on every platform, so pixel can read
  // the first three bytes whatever format the file loaded as.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  auto pixel = [&](float wx, float wy) {
    // The view is 10 units across 400 pixels, so a unit is 40 pixels, and y flips because rows run
    // downwards: (-1.5, 0) reads pixel (140, 200) and (0, 3) reads (200, 80).
    int px = static_cast<int>((wx + 5) * 40), py = static_cast<int>((5 - wy) * 40);
    // Rows are stepped by pitch because a surface may pad them beyond width * 4 bytes.
    const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + py * s->pitch + px * 4;
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  // The zero spans x in [-2, 2], y in [-3.5, 3.5]: left stroke, top bar, open middle.
  EXPECT_EQ(pixel(-1.5f, 0), (std::array<int, 3>{255, 40, 40}));
  EXPECT_EQ(pixel(0, 3), (std::array<int, 3>{255, 40, 40}));
  EXPECT_EQ(pixel(0, 0), (std::array<int, 3>{0, 0, 0}));
  // This point lies to the right of the digit, so it must show the camera's black background.
  EXPECT_EQ(pixel(3, 0), (std::array<int, 3>{0, 0, 0}));
  SDL_FreeSurface(s);
  std::filesystem::remove(file);
}

}  // namespace
