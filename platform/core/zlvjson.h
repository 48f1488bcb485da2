#pragma once

#include <nlohmann/json.hpp>

// Every JSON value of the program. Objects keep their keys in the order they were written (the
// request signature covers the parameters in that order) and numbers keep their integer or decimal
// form. Read JSON text only through ZlvJsonText::parse.
using ZlvJson = nlohmann::ordered_json;
