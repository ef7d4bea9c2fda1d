// Reading and writing the fields of packaged and saved XML by the game's conventions.
#include "state/xml_fields.h"

#include <charconv>
#include <cstring>

#include <fmt/format.h>

#include "platform/formats.h"
#include "platform/log.h"

namespace XmlFields {

std::expected<pugi::xml_node, Error> Root(const pugi::xml_document& document,
                                          std::string_view name) {
  pugi::xml_node root = document.document_element();
  if (!root) return Fail(fmt::format("no root element, expected <{}>", name));
  if (std::string_view(root.name()) != name) {
    return Fail(fmt::format("root element <{}>, expected <{}>", root.name(), name));
  }
  return root;
}

// Comments and text between the elements are also children in pugixml, so they are left out here.
std::vector<pugi::xml_node> Elements(pugi::xml_node parent) {
  std::vector<pugi::xml_node> out;
  for (pugi::xml_node child : parent.children()) {
    if (child.type() == pugi::node_element) out.push_back(child);
  }
  return out;
}

// pugixml gives an empty string for an absent attribute, so a missing text and an empty one read
// alike; Int treats a missing attribute as a failure.
std::string Text(pugi::xml_node node, const char* name) { return node.attribute(name).value(); }

std::expected<int, Error> Int(pugi::xml_node node, const char* name) {
  pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) return Fail(fmt::format("<{}> has no attribute {}", node.name(), name));
  std::optional<int> value = ParseInt(attribute.value());
  if (!value) {
    return Fail(fmt::format("<{}> attribute {}=\"{}\" is not an integer", node.name(), name,
                            attribute.value()));
  }
  return *value;
}

// Clamps to the nearer bound and logs it: within 0 to 9, 12 becomes 9 and -3 becomes 0. `lo` must
// not exceed `hi`.
int InRange(int value, int lo, int hi, std::string_view what) {
  if (value >= lo && value <= hi) return value;
  const int kept = value < lo ? lo : hi;
  Log::Warnf("{} is {}, outside {} to {}; taken as {}", what, value, lo, hi, kept);
  return kept;
}

std::expected<int, Error> IntIn(pugi::xml_node node, const char* name, int lo, int hi) {
  auto value = Int(node, name);
  // Failures and values in range return here, so the label is built only for a value that will be
  // clamped. A value out of range is therefore no failure.
  if (!value || (*value >= lo && *value <= hi)) return value;
  return InRange(*value, lo, hi, fmt::format("{} {}", node.name(), name));
}

void AddInt(pugi::xml_node node, const char* name, int value) {
  // The longest int, -2147483648, takes 11 characters, so to_chars always fits; it writes no
  // terminator, hence the one added at its end pointer.
  char text[16];
  *std::to_chars(text, text + sizeof text - 1, value).ptr = '\0';
  node.append_attribute(name).set_value(text);
}

void AddText(pugi::xml_node node, const char* name, std::string_view value) {
  node.append_attribute(name).set_value(value.data(), value.size());
}

// Order counts for attributes as well as children: x="1" y="2" differs from y="2" x="1".
bool SameTree(pugi::xml_node a, pugi::xml_node b) {
  if (a.type() != b.type() || std::strcmp(a.name(), b.name()) != 0 ||
      std::strcmp(a.value(), b.value()) != 0) {
    return false;
  }
  pugi::xml_attribute x = a.first_attribute(), y = b.first_attribute();
  for (; x && y; x = x.next_attribute(), y = y.next_attribute()) {
    if (std::strcmp(x.name(), y.name()) != 0 || std::strcmp(x.value(), y.value()) != 0) {
      return false;
    }
  }
  // One side still having an attribute means the other ran out first, so the lists differ in
  // length; the last line tests the children likewise.
  if (x || y) return false;
  pugi::xml_node c = a.first_child(), d = b.first_child();
  for (; c && d; c = c.next_sibling(), d = d.next_sibling()) {
    if (!SameTree(c, d)) return false;
  }
  return !c && !d;
}

}  // namespace XmlFields
