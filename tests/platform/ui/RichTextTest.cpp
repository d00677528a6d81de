// Rich-text tags into runs: styles, nesting, lines, and tags that stay text.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace {

// Feeds tagged strings to the rich-text parser and compares the lines of styled runs it returns.
// The table cases flatten those lines into a short string, so that one comparison covers
// splitting, nesting and flags together. Other tests look at what this form leaves out: exact
// colours, very long input, and a label whose lines must follow its fields.
struct RichCase {
    const char* text;
    const char* runs;  // each run as text[flags], flags b i c(olour) s<size>
};

std::string Describe(const std::vector<TextLine>& lines) {
    std::string out;
    for (size_t l = 0; l < lines.size(); ++l) {
        if (l) out += " / ";
        for (const auto& r : lines[l]) {
            out += r.text + "[";
            if (r.bold) out += "b";
            if (r.italic) out += "i";
            if (r.colorTagged) out += "c";
            // The 20 matches the base size set in the test below, so a size shows up only where a
            // tag changed it. The two must be changed together.
            if (r.size != 20) out += "s" + std::to_string(static_cast<int>(r.size));
            out += "]";
        }
    }
    return out;
}

class RichTexts : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTexts, BecomeStyledRuns) {
    TextRun base;
    base.size = 20;
    EXPECT_EQ(Describe(ParseRichText(GetParam().text, base)), GetParam().runs) << GetParam().text;
}

// A tag with a bad value stays as text, and so does its closing tag. A good tag left open styles
// the rest of the string. Sizes that are negative, huge, infinite or not a number are refused.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTexts,
    ::testing::Values(RichCase{"plain", "plain[]"}, RichCase{"<b>FOUR</b> runs", "FOUR[b] runs[]"},
                      RichCase{"<b>a<i>b</i></b>c", "a[b]b[bi]c[]"},
                      RichCase{"<color=#FF0000>out</color>!", "out[c]![]"},
                      RichCase{"<color=\"yellow\">x</color>", "x[c]"},
                      RichCase{"<size=32>6</size> runs", "6[s32] runs[]"},
                      RichCase{"line1\n<b>line2</b>", "line1[] / line2[b]"},
                      RichCase{"a < b", "a < b[]"}, RichCase{"</b>x", "</b>x[]"},
                      RichCase{"<color=notacolour>x</color>", "<color=notacolour>x</color>[]"},
                      RichCase{"<size=-3>x", "<size=-3>x[]"}, RichCase{"<u>x</u>", "<u>x</u>[]"},
                      RichCase{"<b>open", "open[b]"}, RichCase{"<<b>x</b>", "<[]x[b]"},
                      RichCase{"<size=99999>x", "<size=99999>x[]"},
                      RichCase{"<size=nan>x", "<size=nan>x[]"},
                      RichCase{"<size=inf>x", "<size=inf>x[]"}, RichCase{"<color=", "<color=[]"},
                      RichCase{"<b><i><color=red>x", "x[bic]"}, RichCase{"a<b", "a<b[]"}));

// A long label full of '<' with no tag in it is still plain text, read in one pass.
TEST(RichTextLong, UnmatchedBracketsStayText) {
    TextRun base;
    // Searching ahead for '>' from each bracket would take about 200000 * 200000 / 2, or 20
    // billion, steps. The brackets must also merge into one run.
    std::string text(200000, '<');
    text += "<b>end</b>";
    auto lines = ParseRichText(text, base);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 2u);
    EXPECT_EQ(lines[0][0].text, std::string(200000, '<'));
    EXPECT_EQ(lines[0][1].text, "end");
    EXPECT_TRUE(lines[0][1].bold);
    // Here no '>' exists at all, so a search for one would run to the end of the string.
    std::string open(200000, '<');
    EXPECT_EQ(PlainText(ParseRichText(open, base)), open);
}

TEST(RichTextColour, TagColourKeepsItsValueAndPlainTextIsVerbatim) {
    TextRun base;
    auto lines = ParseRichText("<color=#00FF0080>ok</color>", base);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 1u);
    EXPECT_NEAR(lines[0][0].color.g, 1.0f, 1e-3f);
    // The last two hex digits are the alpha: 0x80 is 128, or about 0.502.
    EXPECT_NEAR(lines[0][0].color.a, 128 / 255.0f, 1e-3f);
    auto raw = ParseRichText("<b>x</b>", base, false);
    EXPECT_EQ(PlainText(raw), "<b>x</b>");
}

TEST(TextLabel, LinesFollowTheTextAndItsStyle) {
    Text t;
    t.text = "<i>One</i>";
    t.fontSize = 30;
    t.fontStyle = FontStyle::Bold;
    ASSERT_EQ(t.Lines().size(), 1u);
    // Bold comes from the label's own style and italic from the tag, so a tag adds to the base
    // style and does not replace it.
    EXPECT_TRUE(t.Lines()[0][0].bold);
    EXPECT_TRUE(t.Lines()[0][0].italic);
    EXPECT_EQ(t.Lines()[0][0].size, 30);
    // The field is set directly with no call to announce it, so Lines has to notice the change
    // itself.
    t.supportRichText = false;
    EXPECT_EQ(PlainText(t.Lines()), "<i>One</i>");
    t.text = "Two";
    EXPECT_EQ(PlainText(t.Lines()), "Two");
}

// Any font size gives its own lines: sizes far apart never share a cached parse.
TEST(TextLabel, HugeFontSizesAreParsedForTheirOwnSize) {
    Text t;
    t.text = "x";
    // Zero and negative sizes are taken as they are here, unlike in a size tag. The largest int
    // rounds to 2147483648 as a float, and the expected value goes through the same cast.
    for (int size : {std::numeric_limits<int>::max(), 1 << 28, 0, -5, 12}) {
        t.fontSize = size;
        ASSERT_EQ(t.Lines().size(), 1u);
        EXPECT_EQ(t.Lines()[0][0].size, static_cast<float>(size)) << size;
    }
}

}  // namespace
