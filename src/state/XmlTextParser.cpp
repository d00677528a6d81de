// One pass over the characters, no recursion: the stack of open elements is a list of pointers
// into the tree being built (an open node's own list never grows while a child of it is open,
// so the pointers stay valid). Text and attribute values are entity-decoded; CDATA is not.
#include "state/XmlTextParser.h"

#include <charconv>
#include <cmath>
#include <cstdint>

// ---- XmlNodeList ---------------------------------------------------------------------------

XmlNodeList::XmlNodeList() = default;
// A list holds nodes and their entries hold further lists, so copying one copies the whole subtree
// below it.
XmlNodeList::XmlNodeList(const XmlNodeList&) = default;
XmlNodeList::XmlNodeList(XmlNodeList&&) noexcept = default;
XmlNodeList& XmlNodeList::operator=(const XmlNodeList&) = default;
XmlNodeList& XmlNodeList::operator=(XmlNodeList&&) noexcept = default;
XmlNodeList::~XmlNodeList() = default;

// Returns the new count, not an index: the first push gives 1. Growing can move the stored nodes,
// so pointers into the list taken earlier must not be used afterwards.
int XmlNodeList::Push(XmlNodeMap node) {
    nodes.push_back(std::move(node));
    return static_cast<int>(nodes.size());
}

XmlNodeMap XmlNodeList::Pop() {
    if (nodes.empty()) throw XmlError("pop from an empty node list");
    XmlNodeMap last = std::move(nodes.back());
    nodes.pop_back();
    return last;
}

// ---- XmlNodeMap ----------------------------------------------------------------------------

XmlNodeMap::XmlNodeMap() {
    entries.emplace("_text", std::string());
}

// One map holds four kinds of entry: "_name", "_text", attributes under "@" plus their name, and
// child lists under the bare element name. The prefix keeps an attribute and a child of the same
// name apart. The accessors below check which kind is held before using the value.
const XmlValue* XmlNodeMap::Find(std::string_view key) const {
    auto it = entries.find(key);
    return it == entries.end() ? nullptr : &it->second;
}

std::string XmlNodeMap::Name() const {
    const XmlValue* v = Find("_name");
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string();
}

const std::string& XmlNodeMap::Text() const {
    // Static, so the returned reference stays valid when there is no text entry.
    static const std::string empty;
    const XmlValue* v = Find("_text");
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : empty;
}

const XmlNodeList* XmlNodeMap::Children(std::string_view name) const {
    const XmlValue* v = Find(name);
    return v ? std::get_if<XmlNodeList>(v) : nullptr;
}

const XmlNodeMap* XmlNodeMap::FirstChild(std::string_view name) const {
    const XmlNodeList* list = Children(name);
    return list && !list->Empty() ? &(*list)[0] : nullptr;
}

const XmlNodeMap& XmlNodeMap::Child(std::string_view name) const {
    const XmlNodeMap* child = FirstChild(name);
    if (!child) {
        // The root has no name, so its message ends after the missing element; deeper down the
        // parent is added.
        std::string where = Name();
        throw XmlError("missing element <" + std::string(name) + ">" +
                       (where.empty() ? std::string() : " in <" + where + ">"));
    }
    return *child;
}

const std::string& XmlNodeMap::ChildText(std::string_view name) const {
    return Child(name).Text();
}

std::optional<std::string> XmlNodeMap::Attribute(std::string_view name) const {
    std::string key = "@";
    key += name;
    const XmlValue* v = Find(key);
    // An attribute stored as the bool true, which ParseXml does for a bare name at the end of a
    // self-closing tag, is not a string and so reads as absent.
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    if (!s) return std::nullopt;
    return *s;
}

// ---- Entities ------------------------------------------------------------------------------

std::string XmlTextParser::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

namespace {

struct NamedEntity {
    std::string_view name;
    char value;
};
constexpr NamedEntity kEntities[] = {
    {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''},
};
// Longest reference body we look at: "#x10FFFF" and a little slack.
constexpr std::size_t kMaxEntityLength = 10;

// Does no range check of its own; DecodeNumeric has already refused surrogates and values above
// 0x10FFFF. For example, 0xE9 takes the second branch, 0xC0 | 3 and 0x80 | 0x29, giving the bytes
// C3 A9.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// A numeric reference body ("#65" or "#x41"); false when it is not one or names no character.
bool DecodeNumeric(std::string_view body, std::string& out) {
    if (body.size() < 2 || body[0] != '#') return false;
    bool hex = body[1] == 'x' || body[1] == 'X';
    std::string_view digits = body.substr(hex ? 2 : 1);
    if (digits.empty()) return false;
    uint32_t cp = 0;
    for (char d : digits) {
        int v;
        if (d >= '0' && d <= '9')
            v = d - '0';
        else if (hex && d >= 'a' && d <= 'f')
            v = d - 'a' + 10;
        else if (hex && d >= 'A' && d <= 'F')
            v = d - 'A' + 10;
        else
            return false;
        cp = cp * (hex ? 16 : 10) + static_cast<uint32_t>(v);
        // Tested after each digit, which keeps `cp` small enough that the next multiplication
        // cannot overflow 32 bits.
        if (cp > 0x10FFFF) return false;
    }
    // XML allows neither character 0 nor the surrogates D800 to DFFF; Unescape then leaves the
    // reference as written.
    if (cp == 0 || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    AppendUtf8(out, cp);
    return true;
}

}  // namespace

std::string XmlTextParser::Unescape(std::string_view text) {
    // Single pass: decoded output is not looked at again, so "&amp;lt;" becomes "&lt;" and is not
    // decoded a second time. An unknown reference is copied unchanged, starting with its
    // ampersand.
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '&') {
            // Only a short window: a long text full of bare "&" stays linear.
            std::size_t semi = text.substr(i + 1, kMaxEntityLength + 1).find(';');
            if (semi != std::string_view::npos) {
                std::string_view body = text.substr(i + 1, semi);
                bool done = false;
                for (const NamedEntity& e : kEntities) {
                    if (body == e.name) {
                        out += e.value;
                        done = true;
                        break;
                    }
                }
                if (!done) done = DecodeNumeric(body, out);
                if (done) {
                    // Lands on the semicolon, and the loop's own step passes it: for "&lt;" at 0,
                    // `semi` is 2, `i` becomes 3 and the next character read is at 4.
                    i += semi + 1;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

// ---- Values --------------------------------------------------------------------------------

namespace {

std::string_view Trim(std::string_view text) {
    const char* blanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Quotes at most the first 32 bytes, which keeps the message short for long text. Being noreturn
// lets ParseBool end with this call and no return value.
[[noreturn]] void BadValue(std::string_view text, std::string_view what, const char* kind) {
    std::string shown(text.substr(0, 32));
    throw XmlError(std::string(what) + ": \"" + shown + "\" is not " + kind);
}

}  // namespace

int XmlTextParser::ParseInt(std::string_view text, std::string_view what) {
    std::string_view t = Trim(text);
    // std::from_chars does not accept a leading plus, so it is removed first.
    if (!t.empty() && t[0] == '+') t.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // Leftover characters count as failure: "12.5" stops at the point and throws, as do empty text
    // and a value outside the range of int.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size())
        BadValue(text, what, "a whole number");
    return value;
}

float XmlTextParser::ParseFloat(std::string_view text, std::string_view what) {
    std::string_view t = Trim(text);
    if (!t.empty() && t[0] == '+') t.remove_prefix(1);
    float value = 0.0f;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // std::from_chars also reads "inf" and "nan", which the isfinite test turns away.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value))
        BadValue(text, what, "a number");
    return value;
}

bool XmlTextParser::ParseBool(std::string_view text, std::string_view what) {
    // Blanks around the word and letter case do not matter, so " TRUE " reads as true; "1" and
    // empty text throw.
    std::string lower(Trim(text));
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (lower == "true") return true;
    if (lower == "false") return false;
    BadValue(text, what, "True or False");
}

std::string XmlTextParser::FormatFloat(float value) {
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back to the same float,
    // such as "0.1" for 0.1f.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// ---- Parser --------------------------------------------------------------------------------

namespace {

bool IsSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

void AppendText(XmlNodeMap& node, const std::string& text) {
    // Text on both sides of a child is joined: an element holding x, then a child, then y ends up
    // with the text "xy".
    auto it = node.entries.find("_text");
    if (it == node.entries.end()) {
        node.entries.emplace("_text", text);
    } else if (auto* s = std::get_if<std::string>(&it->second)) {
        *s += text;
    }
}

}  // namespace

// A state machine over the characters. The flags say what the current character belongs to, and
// the loop tests them in a fixed order, so an earlier state hides the later ones. An element is
// linked into the tree as soon as its name is complete, and its attributes are then added through
// `current`. The result is a nameless root whose children are the top-level elements.
XmlNodeMap XmlTextParser::ParseXml(std::string_view s) {
    XmlNodeMap root;
    XmlNodeMap* current = &root;
    // Holds the ancestors of `current`, not `current` itself; empty means that the root is
    // current.
    std::vector<XmlNodeMap*> open;

    bool inProcessingInstruction = false, inComment = false, inCData = false, inTag = false;
    bool collectingName = false, collectingAttributeName = false, collectingAttributeValue = false;
    char quote = 0;  // the quote that opened the current value; 0 when not quoted
    std::string name, attributeName, attributeValue, text;
    std::string rawText;  // plain characters not yet entity-decoded into `text`

    const std::size_t n = s.size();
    // Looking past the end gives a character that none of the tests below look for, so the
    // lookahead needs no bounds check of its own.
    auto at = [&](std::size_t k) { return k < n ? s[k] : '~'; };

    auto flushRaw = [&] {
        // CDATA goes straight to `text`, while plain characters wait in `rawText` until a run is
        // complete and can be decoded together.
        if (rawText.empty()) return;
        text += Unescape(rawText);
        rawText.clear();
    };
    auto flushText = [&] {
        // Must run before `current` changes, or the text would go to the child or the parent
        // instead of the element it stands in.
        flushRaw();
        if (!text.empty()) AppendText(*current, text);
        text.clear();
    };
    auto popOpen = [&](std::size_t i) {
        if (open.empty())
            throw XmlError("closing tag at offset " + std::to_string(i) + " with no element open");
        current = open.back();
        open.pop_back();
    };
    auto openElement = [&](std::size_t i) {
        if (name == "_text" || name == "_name")
            throw XmlError("element <" + name + "> at offset " + std::to_string(i) +
                           " clashes with a node's own entry");
        if (open.size() >= static_cast<std::size_t>(kMaxDepth))
            throw XmlError("elements nested deeper than " + std::to_string(kMaxDepth));
        // Siblings of one name share a list in document order; the order between children of
        // different names is not kept.
        auto it = current->entries.find(name);
        if (it == current->entries.end()) it = current->entries.emplace(name, XmlNodeList()).first;
        auto* list = std::get_if<XmlNodeList>(&it->second);
        if (!list)
            throw XmlError("element <" + name + "> at offset " + std::to_string(i) +
                           " clashes with an attribute of its parent");
        XmlNodeMap node;
        node.entries.emplace("_name", name);
        list->Push(std::move(node));
        open.push_back(current);
        current = &list->Back();
    };
    auto storeAttribute = [&](XmlValue value) {
        // A repeated attribute replaces the earlier value.
        current->entries.insert_or_assign("@" + attributeName, std::move(value));
    };
    auto endAttribute = [&] {
        attributeName.clear();
        attributeValue.clear();
        collectingAttributeName = collectingAttributeValue = false;
        quote = 0;
    };

    for (std::size_t i = 0; i < n; ++i) {
        const char c = s[i];
        const char next = at(i + 1);
        const char afterNext = at(i + 2);
        const char previous = i > 0 ? s[i - 1] : '~';

        if (inProcessingInstruction) {
            if (c == kQuestion && next == kGreaterThan) {
                inProcessingInstruction = false;
                ++i;
            }
            continue;
        }
        if (!quote && c == kLessThan && next == kQuestion) {
            inProcessingInstruction = true;
            continue;
        }
        if (inComment) {
            if (previous == kDash && c == kDash && next == kGreaterThan) {
                inComment = false;
                ++i;
            }
            continue;
        }
        if (!quote && c == kLessThan && next == kExclamation) {
            if (n > i + 9 && s.substr(i, 9) == "<![CDATA[") {
                // Pending plain text is decoded first, which keeps it ahead of the CDATA content
                // and keeps that content out of the decoding.
                flushRaw();
                inCData = true;
                // The marker has 9 characters; the loop's own step passes the ninth.
                i += 8;
            } else {
                inComment = true;
            }
            continue;
        }
        if (inCData) {
            if (c == kCloseBracket && next == kCloseBracket && afterNext == kGreaterThan) {
                inCData = false;
                i += 2;
            } else {
                text += c;
            }
            continue;
        }

        if (inTag && collectingName) {
            if ((IsSeparator(c) || c == kGreaterThan) && !name.empty()) {
                // A blank ends the name but leaves `inTag` set, so attributes can follow; the
                // closing bracket ends both.
                collectingName = false;
                if (c == kGreaterThan) inTag = false;
                flushText();
                // A closing tag is collected with its slash as part of the name, as in "/b".
                if (name[0] == kSlash)
                    popOpen(i);  // closes the element opened last, whatever its name
                else
                    openElement(i);
                name.clear();
            } else if (c == kSlash && next == kGreaterThan && !name.empty() && name[0] != kSlash) {
                // "<b/>": an element b that closes at once.
                flushText();
                openElement(i);
                name.clear();
                popOpen(i);
                collectingName = inTag = false;
                ++i;
            } else {
                name += c;
            }
            continue;
        }

        if (inTag) {
            if (!quote && c == kSlash && next == kGreaterThan) {
                // Runs before popOpen, because storeAttribute writes to `current`, which must
                // still be this element. A bare name is stored as true here, but as an empty
                // string when the tag ends without a slash.
                if (!attributeName.empty())
                    storeAttribute(attributeValue.empty() ? XmlValue(true)
                                                          : XmlValue(Unescape(attributeValue)));
                ++i;
                popOpen(i);
                endAttribute();
                inTag = false;
            } else if (!quote && c == kGreaterThan) {
                if (!attributeName.empty()) storeAttribute(Unescape(attributeValue));
                endAttribute();
                inTag = false;
            } else if (collectingAttributeName) {
                if (IsSeparator(c) || c == kEquals) {
                    collectingAttributeName = false;
                    collectingAttributeValue = true;
                } else {
                    attributeName += c;
                }
            } else if (collectingAttributeValue) {
                if (!quote && (c == kDoubleQuote || c == kApostrophe)) {
                    // Remembers which quote opened the value, so the other kind can appear inside
                    // it: "it's" is kept whole.
                    quote = c;
                } else if (quote && c == quote) {
                    storeAttribute(Unescape(attributeValue));
                    endAttribute();
                } else if (quote) {
                    attributeValue += c;
                } else if (IsSeparator(c)) {
                    storeAttribute(Unescape(attributeValue));
                    endAttribute();
                }
                // Unquoted characters are dropped.
            } else if (!IsSeparator(c)) {
                attributeName.assign(1, c);
                attributeValue.clear();
                quote = 0;
                collectingAttributeName = true;
            }
            continue;
        }

        if (c == kLessThan) {
            // Text gathered so far stays in `rawText` until the name is complete and flushText
            // runs.
            inTag = true;
            collectingName = true;
            name.clear();
            continue;
        }
        rawText += c;
    }
    // Elements still open at the end are already linked into the tree, so they are returned with
    // what they have.
    return root;
}
