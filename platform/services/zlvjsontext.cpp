#include "platform/services/zlvjsontext.h"

namespace {
// Whether the brackets outside strings ever open more than kMaxDepth levels. In JSON text every
// "[" and "{" outside a string opens a level, so this is the depth the parser would build; for
// text that is not JSON it does not matter, the parser refuses it anyway. One pass over the bytes
// costs far less than the parse.
bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > ZlvJsonText::kMaxDepth)
                return true;
            break;
        case ']':
        case '}':
            --depth;
            break;
        default:
            break;
        }
    }
    return false;
}
} // namespace

std::optional<ZlvJson> ZlvJsonText::parse(std::string_view text) {
    if (nestsTooDeep(text))
        return std::nullopt;
    ZlvJson value = ZlvJson::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

bool ZlvJsonText::accepts(std::string_view text) {
    return !nestsTooDeep(text) && ZlvJson::accept(text.begin(), text.end());
}

QString ZlvJsonText::compact(const ZlvJson &value) {
    return QString::fromStdString(value.dump(-1, ' ', false, ZlvJson::error_handler_t::replace));
}
