// libFuzzer target for the XML reader: any text either parses or fails with XmlError, and the
// writers' escaping always reads back through the reader.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "state/XmlTextParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        XmlTextParser().ParseXml(text);
    } catch (const XmlError&) {
        // A clean rejection is a valid outcome.
    }

    if (XmlTextParser::Unescape(XmlTextParser::Escape(text)) != text) std::abort();
    const std::string doc = "<p v=\"" + XmlTextParser::Escape(text) + "\" />";
    auto value = XmlTextParser().ParseXml(doc).Child("p").Attribute("v");
    if (!value || *value != text) std::abort();
    return 0;
}
