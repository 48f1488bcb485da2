#pragma once

#include "platform/core/zlvorderedmap.h"

#include <nlohmann/json.hpp>

// Every JSON value of the program. Objects keep their keys in the order they were written (the
// request signature covers the parameters in that order) and find them through an index, and
// numbers keep their integer or decimal form. Read JSON text only through ZlvJsonText::parse.
using ZlvJson = nlohmann::basic_json<ZlvOrderedMap>;
