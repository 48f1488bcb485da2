#pragma once

// The reproducers too large to keep in a corpus folder, made when they are needed: the replay
// test runs them through their targets, and so does the timed replay of scripts/fuzz.sh.
#include <cstdint>
#include <string>
#include <vector>

struct ZlvFuzzLargeInput {
    const char *target;
    std::string name;
    std::string bytes;
};

// depth brackets opened and closed around `inner`.
inline std::string zlvFuzzNested(int depth, const std::string &inner = {}) {
    return std::string(std::size_t(depth), '[') + inner + std::string(std::size_t(depth), ']');
}

// One object of `keys` members: {"key0":"0","key1":"1",...} (100,000 keys make 1.9 MB).
inline std::string zlvFuzzManyKeys(int keys) {
    std::string text = "{";
    for (int i = 0; i < keys; ++i) {
        if (i > 0)
            text += ',';
        const std::string n = std::to_string(i);
        text += "\"key" + n + "\":\"" + n + '"';
    }
    return text + '}';
}

// A channel message of lists nested about 250 deep, each claiming as many elements as there are
// bytes left: read naively, every level reserves room for all of them.
inline std::string zlvFuzzClaimingLists(std::size_t total) {
    std::string bytes;
    for (int level = 0; level < 250; ++level) {
        const auto count = static_cast<std::uint32_t>(total - bytes.size() - 6);
        bytes += '\x0c'; // list
        bytes += '\xff'; // four-byte size follows
        for (int i = 0; i < 4; ++i)
            bytes += char((count >> (8 * i)) & 0xff);
    }
    bytes.resize(total, '\0'); // nulls
    return bytes;
}

inline std::vector<ZlvFuzzLargeInput> zlvFuzzLargeInputs() {
    const std::string deep = zlvFuzzNested(20000);
    const std::string deeper = zlvFuzzNested(100000);
    // The answer target's first two bytes pick status 200 and a JSON content type.
    const std::string okJson("\x00\x00", 2);
    return {
        {"tab_list", "deep subTitle, 20000 levels", "[{\"blockName\":\"x\",\"subTitle\":" + deep + "}]"},
        {"tab_list", "deep subTitle, 100000 levels", "[{\"blockName\":\"x\",\"subTitle\":" + deeper + "}]"},
        {"page_data", "deep block data",
         "{\"blockName\":\"x\",\"children\":[{\"blockName\":\"x\",\"data\":" + deep + "}]}"},
        {"block_item", "deep block data", "{\"blockName\":\"x\",\"data\":" + deep + "}"},
        {"answer", "deep envelope body", okJson + "{\"msgCd\":\"00000\",\"body\":" + deeper + "}"},
        {"answer", "100000 keys", okJson + zlvFuzzManyKeys(100000)},
        {"json_text", "100000 keys", zlvFuzzManyKeys(100000)},
        // Channel values cross to native code of the program's own (nothing the service sends does
        // on the desktop), so they are held to a size far beyond any message, not to an answer's.
        {"json_channel", "10000 keys", zlvFuzzManyKeys(10000)},
        {"json_text", "128 levels", zlvFuzzNested(127, "{\"k\":1}")},
        {"json_text", "129 levels", zlvFuzzNested(129)},
        {"key_value_store", "100000 keys", zlvFuzzManyKeys(100000)},
        {"codec_message", "lists claiming every byte left", zlvFuzzClaimingLists(1 << 20)},
    };
}
