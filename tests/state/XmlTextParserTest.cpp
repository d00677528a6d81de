// The tolerant XML reader: the shapes of text it accepts, the trees it builds from them, and the
// malformed input that must fail cleanly instead of crashing.
#include "state/XmlTextParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

XmlNodeMap Parse(const std::string& text) {
    return XmlTextParser().ParseXml(text);
}

// A compact rendering of a tree, so two parses can be compared.
std::string Dump(const XmlNodeMap& node) {
    std::string out = "{";
    for (const auto& [key, value] : node.entries) {
        out += key + "=";
        if (auto* s = std::get_if<std::string>(&value))
            out += "'" + *s + "'";
        else if (std::get_if<bool>(&value))
            out += "true";
        else
            for (const XmlNodeMap& child : std::get<XmlNodeList>(value))
                out += Dump(child);
        out += ";";
    }
    return out + "}";
}

TEST(XmlTextParserTest, ReadsTeamShape) {
    XmlNodeMap root =
        Parse(R"(<cricket><team name="A" abbr="AAA"><match>3</match></team></cricket>)");
    const XmlNodeMap& team = root.Child("cricket").Child("team");
    EXPECT_EQ(team.Attribute("name"), "A");
    EXPECT_EQ(team.Attribute("abbr"), "AAA");
    ASSERT_EQ(team.Children("match")->Count(), 1u);
    EXPECT_EQ(team.ChildText("match"), "3");
    EXPECT_EQ(team.Name(), "team");
    EXPECT_EQ(root.Name(), "");
}

TEST(XmlTextParserTest, SelfClosingEnds) {
    XmlNodeMap spaced = Parse(R"(<a><b c="1" /></a>)");
    EXPECT_EQ(spaced.Child("a").Child("b").Attribute("c"), "1");

    // Without a space "<b/>" is still an element "b" that closes at once.
    XmlNodeMap tight = Parse("<a>x<b/>y</a><c/>");
    const XmlNodeMap& a = tight.Child("a");
    EXPECT_EQ(a.Text(), "xy");
    ASSERT_NE(a.FirstChild("b"), nullptr);
    EXPECT_EQ(a.Child("b").Text(), "");
    EXPECT_NE(tight.FirstChild("c"), nullptr);
}

TEST(XmlTextParserTest, AttributeValueForms) {
    XmlNodeMap root = Parse(R"(<r><p k="" /><q k /><s k/><t a = 'x' /><u a=x b="2"></u></r>)");
    const XmlNodeMap& r = root.Child("r");
    EXPECT_EQ(r.Child("p").Attribute("k"), "");
    EXPECT_EQ(std::get<bool>(*r.Child("q").Find("@k")), true);
    EXPECT_EQ(std::get<bool>(*r.Child("s").Find("@k")), true);
    EXPECT_EQ(r.Child("q").Attribute("k"), std::nullopt);  // valueless reads as none
    EXPECT_EQ(r.Child("t").Attribute("a"), "");            // spaces around "=" break it
    EXPECT_EQ(r.Child("u").Attribute("a"), "");            // unquoted characters are dropped
    EXPECT_EQ(r.Child("u").Attribute("b"), "2");
}

TEST(XmlTextParserTest, QuoteClosesOnlyOnItsOwnKind) {
    XmlNodeMap root = Parse(R"(<p n="O'Brien" m='say "hi"' o="a>b/c=d" />)");
    const XmlNodeMap& p = root.Child("p");
    EXPECT_EQ(p.Attribute("n"), "O'Brien");
    EXPECT_EQ(p.Attribute("m"), "say \"hi\"");
    EXPECT_EQ(p.Attribute("o"), "a>b/c=d");
}

TEST(XmlTextParserTest, TabsAndLineBreaksSeparateInsideTags) {
    XmlNodeMap root = Parse("<p\ta=\"1\"\nb=\"2\"\r\nc=\"3\"\t/><q\n></q\r\n>");
    const XmlNodeMap& p = root.Child("p");
    EXPECT_EQ(p.Attribute("a"), "1");
    EXPECT_EQ(p.Attribute("b"), "2");
    EXPECT_EQ(p.Attribute("c"), "3");
    EXPECT_NE(root.FirstChild("q"), nullptr);
}

TEST(XmlTextParserTest, ClosingTagsCountLevelsNotNames) {
    EXPECT_EQ(Dump(Parse("<a><b><c></a></b></c>")), Dump(Parse("<a><b><c></c></b></a>")));
}

TEST(XmlTextParserTest, DeclarationsCommentsAndTrailingTextLeaveNoTrace) {
    XmlNodeMap plain = Parse("<a>1</a>");
    XmlNodeMap decorated =
        Parse("<?xml version=\"1.0\"?><!-- note --><!DOCTYPE x --><a>1</a>trailing");
    EXPECT_EQ(Dump(decorated), Dump(plain));
}

TEST(XmlTextParserTest, EntitiesDecodedCDataKept) {
    XmlNodeMap root = Parse(
        "<a v=\"&lt;&amp;&gt;&quot;&apos;&#65;&#x42;\">"
        "x &amp; y &co; &#0; &#xD800; &#1114112; &<![CDATA[<b>&amp;]]></a>");
    const XmlNodeMap& a = root.Child("a");
    EXPECT_EQ(a.Attribute("v"), "<&>\"'AB");
    // Unknown or invalid references, and a bare "&", stay as written, so old saves read the same.
    EXPECT_EQ(a.Text(), "x & y &co; &#0; &#xD800; &#1114112; &<b>&amp;");
    EXPECT_EQ(XmlTextParser::Unescape("&#x20AC;"), "\xE2\x82\xAC");
}

TEST(XmlTextParserTest, EscapedValuesRoundTrip) {
    const std::string awkward = "Mc\"Gee <O'Neil> & \"Sons\"\t&amp;";
    XmlNodeMap root = Parse("<p name=\"" + XmlTextParser::Escape(awkward) + "\" />" + "<t>" +
                            XmlTextParser::Escape(awkward) + "</t>");
    EXPECT_EQ(root.Child("p").Attribute("name"), awkward);
    EXPECT_EQ(root.ChildText("t"), awkward);
}

TEST(XmlTextParserTest, MalformedInputFailsCleanly) {
    std::string deep;
    for (int i = 0; i <= XmlTextParser::kMaxDepth; ++i)
        deep += "<d>";
    const std::string cases[] = {
        "</a>",                      // begins with a closing tag
        "<a></a></b>",               // one closing tag too many
        "<a></a />",                 // stray self-closing end after a close
        "<a/></a>",                  // closes past the root
        "<a><_text>x</_text></a>",   // clashes with the node's own text
        "<a><_name/></a>",           // clashes with the node's own name
        "<a x=\"1\"><@x></@x></a>",  // clashes with an attribute
        deep,                        // nested too deep
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_THROW(Parse(text), XmlError);
    }
    std::string shallow;
    for (int i = 0; i < XmlTextParser::kMaxDepth; ++i)
        shallow += "<d>";
    EXPECT_NO_THROW(Parse(shallow));
}

TEST(XmlTextParserTest, MissingElementNamesItself) {
    XmlNodeMap root = Parse("<cricket></cricket>");
    try {
        root.Child("cricket").Child("team");
        FAIL();
    } catch (const XmlError& e) {
        EXPECT_NE(std::string(e.what()).find("<team>"), std::string::npos);
    }
    XmlNodeList empty;
    EXPECT_THROW(empty.Pop(), XmlError);
}

}  // namespace
