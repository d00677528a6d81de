// The game's own small, tolerant XML reader (team lists, schedules, the saved match) and the
// escaping its writers use. A document becomes a tree of XmlNodeMap: "_name", "_text",
// "@attribute" and one XmlNodeList per child element name.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class XmlNodeMap;

// A parse that cannot build a tree, or a reader that misses an element it needs.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Ordered nodes: the children of one name.
class XmlNodeList {
public:
    XmlNodeList();
    XmlNodeList(const XmlNodeList&);
    XmlNodeList(XmlNodeList&&) noexcept;
    XmlNodeList& operator=(const XmlNodeList&);
    XmlNodeList& operator=(XmlNodeList&&) noexcept;
    ~XmlNodeList();

    // Appends and returns the new count.
    int Push(XmlNodeMap node);
    // Removes and returns the last node; throws XmlError when empty.
    XmlNodeMap Pop();

    // Defined below XmlNodeMap, which they need complete.
    std::size_t Count() const;
    bool Empty() const;
    XmlNodeMap& operator[](std::size_t i);
    const XmlNodeMap& operator[](std::size_t i) const;
    XmlNodeMap& Back();
    std::vector<XmlNodeMap>::const_iterator begin() const;
    std::vector<XmlNodeMap>::const_iterator end() const;

private:
    std::vector<XmlNodeMap> nodes;
};

// One element (or the document root). A valueless attribute ended by "/>" holds `true`.
using XmlValue = std::variant<std::string, bool, XmlNodeList>;

class XmlNodeMap {
public:
    XmlNodeMap();

    std::map<std::string, XmlValue, std::less<>> entries;

    const XmlValue* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    // The element's own name ("" for the root) and character data.
    std::string Name() const;
    const std::string& Text() const;

    // Children of `name`; null when there are none.
    const XmlNodeList* Children(std::string_view name) const;
    // The first child of `name`; null when there is none.
    const XmlNodeMap* FirstChild(std::string_view name) const;
    // The first child of `name`; throws XmlError naming it when there is none.
    const XmlNodeMap& Child(std::string_view name) const;
    // The character data of the first child of `name`; throws when there is none.
    const std::string& ChildText(std::string_view name) const;
    // An attribute's text; none when absent or valueless.
    std::optional<std::string> Attribute(std::string_view name) const;
};

inline std::size_t XmlNodeList::Count() const {
    return nodes.size();
}
inline bool XmlNodeList::Empty() const {
    return nodes.empty();
}
inline XmlNodeMap& XmlNodeList::operator[](std::size_t i) {
    return nodes[i];
}
inline const XmlNodeMap& XmlNodeList::operator[](std::size_t i) const {
    return nodes[i];
}
inline XmlNodeMap& XmlNodeList::Back() {
    return nodes.back();
}
inline std::vector<XmlNodeMap>::const_iterator XmlNodeList::begin() const {
    return nodes.begin();
}
inline std::vector<XmlNodeMap>::const_iterator XmlNodeList::end() const {
    return nodes.end();
}

class XmlTextParser {
public:
    // Deepest element nesting a document may have; deeper text fails the parse.
    static constexpr int kMaxDepth = 64;

    // Builds the tree in one pass; throws XmlError on a closing tag with nothing open, an
    // element named like a node's own entries ("_text", "_name") or nesting past kMaxDepth.
    XmlNodeMap ParseXml(std::string_view text);

    // Replaces & < > " ' by their entities, for attribute values and character data.
    static std::string Escape(std::string_view text);
    // Decodes the five named entities and numeric references; any other "&" stays as it is.
    static std::string Unescape(std::string_view text);

    // Values in the game's XML are locale-free: whole numbers in decimal, floats with "." and
    // flags as "True"/"False" (read in any letter case). The readers throw XmlError naming
    // `what` on text that is not such a value; surrounding white space is allowed.
    static int ParseInt(std::string_view text, std::string_view what);
    static float ParseFloat(std::string_view text, std::string_view what);
    static bool ParseBool(std::string_view text, std::string_view what);
    // Shortest text that reads back as the same float ("0.5", "2.75", "10").
    static std::string FormatFloat(float value);
    static const char* FormatBool(bool value) { return value ? "True" : "False"; }

    // The characters the grammar turns on.
    static constexpr char kCloseBracket = ']';
    static constexpr char kLessThan = '<';
    static constexpr char kGreaterThan = '>';
    static constexpr char kSpace = ' ';
    static constexpr char kDoubleQuote = '"';
    static constexpr char kApostrophe = '\'';
    static constexpr char kSlash = '/';
    static constexpr char kQuestion = '?';
    static constexpr char kEquals = '=';
    static constexpr char kExclamation = '!';
    static constexpr char kDash = '-';
};
