// Reading and writing the fields of packaged and saved XML by the game's conventions: the root by
// its exact name, every child element in document order whatever its name, a missing text
// attribute read as "", a missing or non-numeric integer attribute read as a failure.
#pragma once

#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/error.h"

namespace XmlFields {

// The document's root element when it is named exactly `name`; a failure otherwise.
std::expected<pugi::xml_node, Error> Root(const pugi::xml_document& document,
                                          std::string_view name);

// Every child element of `parent` in document order, whatever its name (comments, text skipped).
std::vector<pugi::xml_node> Elements(pugi::xml_node parent);

// The text attribute `name` as written; "" when the attribute is missing.
std::string Text(pugi::xml_node node, const char* name);

// The integer attribute `name` (strict decimal int32, optional '-'); a failure naming the element
// and attribute when it is missing or not a number.
std::expected<int, Error> Int(pugi::xml_node node, const char* name);

// `value` kept within [lo, hi]; a value outside is logged (naming `what`) and clamped.
int InRange(int value, int lo, int hi, std::string_view what);

// The integer attribute `name` as Int reads it, kept within [lo, hi] as InRange does.
std::expected<int, Error> IntIn(pugi::xml_node node, const char* name, int lo, int hi);

// Appends an integer attribute as decimal text (a leading '-' for negative values).
void AddInt(pugi::xml_node node, const char* name, int value);

// Appends a text attribute as it stands.
void AddText(pugi::xml_node node, const char* name, std::string_view value);

// Whether two trees hold the same names, attributes and texts in the same order.
bool SameTree(pugi::xml_node a, pugi::xml_node b);

}  // namespace XmlFields
