// Label layout with the real DejaVu bakes (no window needed): wrapping at spaces, alignment,
// one baseline per row and where the caret goes.
#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/sdl/FontSet.h"
#include "platform/sdl/TextLayout.h"
#include "platform/ui/WidgetDrawList.h"

namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ImGui::CreateContext();
        ImGui::GetIO().IniFilename = nullptr;
        fonts.Load();
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&pixels, &w, &h);
    }
    void TearDown() override { ImGui::DestroyContext(); }

    // A label item of runs (one line each unless split by '\n' in the text).
    WidgetDrawItem Label(const std::string& text, Rect rect, TextAnchor alignment,
                         float size = 20.0f) {
        WidgetDrawItem item;
        item.kind = WidgetDrawItem::Kind::Text;
        item.rect = rect;
        item.clip = rect;
        item.fontSize = size;
        item.alignment = alignment;
        TextRun base;
        base.size = size;
        item.lines = ParseRichText(text, base);
        return item;
    }
    float Width(const std::string& text, float size = 20.0f) {
        FontSet::Face f = fonts.Pick(false, size);
        return f.font->CalcTextSizeA(f.drawSize, 1e9f, 0, text.c_str()).x;
    }
    const TextLayout& Lay(const WidgetDrawItem& item) {
        layout.Build(item, fonts);
        return layout;
    }

    FontSet fonts;
    TextLayout layout;
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndDropsTheSpaceAtTheBreak) {
    float two = Width("aaa bbb") + 2;
    auto item = Label("aaa bbb ccc", {10, 20, two, 200}, TextAnchor::UpperLeft);
    const auto& pieces = Lay(item).pieces();
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[2].text, "ccc");
    EXPECT_FLOAT_EQ(pieces[2].position.x, 10.0f) << "the new row starts at the left edge";
    EXPECT_GT(pieces[2].position.y, pieces[0].position.y);
    EXPECT_FLOAT_EQ(pieces[1].position.y, pieces[0].position.y);

    item.wrap = false;
    const auto& one = Lay(item).pieces();
    ASSERT_EQ(one.size(), 3u);
    EXPECT_FLOAT_EQ(one[2].position.y, one[0].position.y);
}

TEST_F(TextLayoutTest, AlignsRowsInsideTheRect) {
    const Rect box{100, 50, 400, 300};
    const float w = Width("Score");
    struct Row {
        TextAnchor anchor;
        float left;  // expected x of the text
        bool top, middle;
    };
    const Row rows[] = {
        {TextAnchor::UpperLeft, 100, true, false},
        {TextAnchor::MiddleCenter, 100 + (400 - w) / 2, false, true},
        {TextAnchor::LowerRight, 500 - w, false, false},
    };
    for (const Row& r : rows) {
        const auto& p = Lay(Label("Score ", box, r.anchor)).pieces();
        ASSERT_EQ(p.size(), 1u);
        EXPECT_NEAR(p[0].position.x, r.left, 0.01f) << "trailing spaces do not count";
        const float height = p[0].face.drawSize;
        const float top = r.top ? 50.0f : r.middle ? 200.0f - height / 2 : 350.0f - height;
        EXPECT_NEAR(p[0].position.y, top, 1.0f);
    }
}

TEST_F(TextLayoutTest, RunsOfDifferentSizesShareABaseline) {
    const auto& p =
        Lay(Label("small <size=40>BIG</size>", {0, 0, 600, 100}, TextAnchor::UpperLeft)).pieces();
    ASSERT_EQ(p.size(), 2u);
    auto baseline = [](const TextLayout::Piece& q) {
        return q.position.y + q.face.font->Ascent * q.face.drawSize / q.face.font->FontSize;
    };
    EXPECT_NEAR(baseline(p[0]), baseline(p[1]), 0.01f);
    EXPECT_GT(p[1].face.drawSize, p[0].face.drawSize);
}

TEST_F(TextLayoutTest, CaretFollowsTheTextAcrossRows) {
    float two = Width("aaa bbb") + 2;
    auto item = Label("aaa bbb ccc", {10, 20, two, 200}, TextAnchor::UpperLeft);
    struct Row {
        size_t byte;
        float x;
        bool secondRow;
    };
    const Row rows[] = {
        {0, 10, false},
        {3, 10 + Width("aaa"), false},
        {8, 10, true},  // start of "ccc", after the dropped space
        {11, 10 + Width("ccc"), true},
    };
    for (const Row& r : rows) {
        item.caretLine = 0;
        item.caretByte = r.byte;
        const TextLayout& l = Lay(item);
        ASSERT_TRUE(l.caret().visible);
        EXPECT_NEAR(l.caret().top.x, r.x, 0.01f) << "byte " << r.byte;
        EXPECT_EQ(l.caret().top.y > 20.5f, r.secondRow) << "byte " << r.byte;
        EXPECT_GT(l.caret().height, 0.0f);
    }
}

// A size of zero or less (or NaN) draws nothing: ImGui would draw a zero size at its default
// size and a negative one mirrored. Tagged runs of a real size in such a label still show.
TEST_F(TextLayoutTest, RunsWithNoSizeDrawNothing) {
    for (float size : {0.0f, -20.0f, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_TRUE(
            Lay(Label("gone", {0, 0, 300, 40}, TextAnchor::UpperLeft, size)).pieces().empty())
            << size;
        const auto item =
            Label("gone\ngone <size=30>kept</size>", {0, 0, 300, 40}, TextAnchor::UpperLeft, size);
        const auto& p = Lay(item).pieces();  // pieces point into the item's text
        ASSERT_EQ(p.size(), 1u) << size;
        EXPECT_EQ(p[0].text, "kept");
        EXPECT_TRUE(std::isfinite(p[0].position.y)) << size;
    }
}

// A caret past the end of its line sits after the text; one on a line that does not exist is
// not shown.
TEST_F(TextLayoutTest, CaretOutsideTheTextIsHarmless) {
    auto item = Label("abc", {0, 0, 300, 40}, TextAnchor::UpperLeft);
    item.caretLine = 0;
    item.caretByte = 999;
    ASSERT_TRUE(Lay(item).caret().visible);
    EXPECT_NEAR(Lay(item).caret().top.x, Width("abc"), 0.01f);
    item.caretLine = 4;
    EXPECT_FALSE(Lay(item).caret().visible);
}

TEST_F(TextLayoutTest, EmptyFieldShowsItsCaretWhereTextWouldStart) {
    auto item = Label("", {0, 0, 300, 40}, TextAnchor::MiddleCenter);
    item.caretLine = 0;
    item.caretByte = 0;
    const TextLayout& l = Lay(item);
    EXPECT_TRUE(l.pieces().empty());
    ASSERT_TRUE(l.caret().visible);
    EXPECT_NEAR(l.caret().top.x, 150, 0.01f);
    EXPECT_NEAR(l.caret().top.y + l.caret().height / 2, 20, 1.0f);
}

}  // namespace
